/*
 * Declares a dialog whose two bodies, a gold amount and a put-away message, are shown one at a
 * time by the open methods. Describe ties the references to child paths and gives the close
 * handler its operation names. Start falls back on the public fields when no caller has opened a
 * body: organizeType picks it, and goldQty or msgID fills it.
 */
#pragma once
/// ModalItemOrganizeManager: the notice after a put-away: either how much gold the overflow sold
/// for, or that everything was put away. The shop uses it too.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <functional>

namespace inventory {

class ModalItemOrganizeManager : public engine::Component {
public:
    enum class OrganizeType { GoldExchanged = 0, Organized = 1 };

    static void Describe(engine::Type<ModalItemOrganizeManager>& type) {
        type.Child("baseGoldExchanged", &ModalItemOrganizeManager::baseGoldExchanged, "frame/body/BaseGold");
        type.Child("txtGoldExchangedContent", &ModalItemOrganizeManager::txtGoldExchangedContent,
                   "frame/body/BaseGold/Msg");
        type.Child("txtGoldExchangedQty", &ModalItemOrganizeManager::txtGoldExchangedQty,
                   "frame/body/BaseGold/GoldGage/GoldQty");
        type.Child("baseItemOrganized", &ModalItemOrganizeManager::baseItemOrganized,
                   "frame/body/BaseOrganize");
        type.Child("txtOrganizeContent", &ModalItemOrganizeManager::txtOrganizeContent,
                   "frame/body/BaseOrganize/Desc");
        type.Child("txtTitle", &ModalItemOrganizeManager::txtTitle, "frame/ribbon/txt");
        type.Child("txtOKBtn", &ModalItemOrganizeManager::txtOKBtn, "frame/body/BtnOK");
        type.Operation("OnCloseModal", &ModalItemOrganizeManager::OnCloseModal);
        // A second name for the same handler, so either one closes the dialog in the same way.
        type.Operation("OnClose", &ModalItemOrganizeManager::OnCloseModal);
    }

    // Start passes this on; OpenGoldExchangedModal shows its argument, not this field.
    int goldQty = 0;
    // Optional; OnCloseModal runs it while the dialog is still active.
    std::function<void()> actionClose;
    OrganizeType organizeType = OrganizeType::Organized;
    // With -1 the organized body shows organizedTxtId; another value is used as the Guide text id.
    int msgID = -1;
    engine::Ref<engine::Object> baseGoldExchanged, baseItemOrganized;
    engine::Ref<engine::ui::Text> txtGoldExchangedContent, txtGoldExchangedQty, txtOrganizeContent, txtTitle,
        txtOKBtn;
    int titleTxtId = 17, goldExchangedTxtId = 21, organizedTxtId = 20, okBtnTxtId = 0;
    engine::Ref<engine::Object> thisModal;

    /// The scene's notice dialog, made on first use.
    static ModalItemOrganizeManager* SetInitModal();
    void Start() override;
    void OpenGoldExchangedModal(int goldExchangedQty, int msg);
    void OpenOrganizedModal(int msg);
    void OnCloseModal();

private:
    // Set by both open methods, so that Start knows a body is already showing.
    bool opened = false;
};

} // namespace inventory
