#pragma once
/// ModalRubyUseConfirmManager: the shared "spend rubies?" confirmation. The buying dialog checks
/// the balance, opens this with its own kind, and pays and delivers when this hands the purchase
/// back on OK. Cancelling closes only this dialog.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "shell/modals/Modal.h"

namespace economy {

class ModalRubyUseConfirmManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalRubyUseConfirmManager>& type) {
        type.Child("txtTitle", &ModalRubyUseConfirmManager::txtTitle, "frame/ribbon/txt");
        type.Child("txtContent", &ModalRubyUseConfirmManager::txtContent, "frame/body/Message");
        type.Child("btnTxtCancel", &ModalRubyUseConfirmManager::btnTxtCancel, "frame/Bottom/BtnCancel/Text");
        type.Child("btnTxtBuy", &ModalRubyUseConfirmManager::btnTxtBuy, "frame/Bottom/BtnOK/Text");
        type.Operation("OnConfirm", &ModalRubyUseConfirmManager::OnConfirm);
        type.Operation("OnCloseModal", &ModalRubyUseConfirmManager::OnCloseModal);
    }

    static inline shell::Modal modalType = shell::Modal::ShopRuby;
    engine::Ref<engine::ui::Text> txtTitle, txtContent, btnTxtCancel, btnTxtBuy;
    int titleTxtId = 22, descTxtId = 23;

    static void OnOpenModal(shell::Modal asker);
    void Start() override;
    void Show();
    void OnConfirm();
    void OnCloseModal();
};

} // namespace economy
