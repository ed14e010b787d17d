#pragma once
/// ModalBuyCreditKnightManager: hires the Credit Knights against a raid for a ruby. Once the
/// shared confirmation hands the purchase back, it pays, updates the raid dialog's ruby label and
/// sends the knights into the fight on the map.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <functional>

namespace economy {

class ModalBuyCreditKnightManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalBuyCreditKnightManager>& type) {
        type.Child("txtTitle", &ModalBuyCreditKnightManager::txtTitle, "frame/ribbon/txt");
        type.Child("txtMessage", &ModalBuyCreditKnightManager::txtMessage, "frame/body/Message");
        type.Child("txtRubyToBuyKnightQty", &ModalBuyCreditKnightManager::txtRubyToBuyKnightQty,
                   "frame/body/Price/Need");
        type.Child("txtHaveRubyQty", &ModalBuyCreditKnightManager::txtHaveRubyQty,
                   "frame/body/Price/chip/Have");
        type.Child("txtBtnCancel", &ModalBuyCreditKnightManager::txtBtnCancel, "frame/body/Bottom/BtnCancel");
        type.Child("txtBtnBuy", &ModalBuyCreditKnightManager::txtBtnBuy, "frame/body/Bottom/BtnBuy");
        type.Operation("OnCallRubyBuy", &ModalBuyCreditKnightManager::OnCallRubyBuy);
        type.Operation("OnCloseModal", &ModalBuyCreditKnightManager::OnCloseModal);
        type.Operation("OnGoToShop", &ModalBuyCreditKnightManager::OnGoToShop);
    }

    static inline engine::Ref<ModalBuyCreditKnightManager> instance;
    static inline std::function<void()> actionAfterBuy;
    static inline engine::Ref<engine::ui::Text> txtRubyCnt;
    static inline int stageIdx = 0;

    engine::Ref<engine::ui::Text> txtTitle, txtRubyToBuyKnightQty, txtHaveRubyQty, txtMessage, txtBtnCancel,
        txtBtnBuy;
    int localIdGUITitle = 55, localIdDescMessage = 593, localIdGUIBtnCancel = 1, localIdGUIBtnBuy = 58;

    /// `actionAfterBuy` may be empty; an empty one keeps the action of an earlier opening.
    static void OnOpenModal(engine::ui::Text* txtRubyCnt, int stageIdx, std::function<void()> actionAfterBuy);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh();
    /// The band's price, read back from its label.
    int Price() const;
    void OnCallRubyBuy();
    /// The confirmation's hand-back: pays and sends the knights when `value` is true.
    void SetCanRubyBuy(bool value);
    void OnCloseModal();
    void OnGoToShop();
};

} // namespace economy
