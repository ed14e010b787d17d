#include "economy/ModalRubyUseConfirmManager.h"

#include "economy/ModalBuyMedalManager.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/commander/ModalResetTacticsManager.h"

namespace economy {

namespace text = upgrades::text;

void ModalRubyUseConfirmManager::OnOpenModal(shell::Modal asker) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::RubyUseConfirm, isAlreadyAdded);
    modalType = asker;
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalRubyUseConfirmManager>()) m->Show();
}

void ModalRubyUseConfirmManager::Start() {
    txtTitle->SetText(text::Guide(titleTxtId));
    txtContent->SetText(text::Guide(descTxtId));
    btnTxtCancel->SetText(text::Gui(1));
    btnTxtBuy->SetText(text::Gui(0));
    Show();
}

void ModalRubyUseConfirmManager::Show() {
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalRubyUseConfirmManager::OnConfirm() {
    switch (modalType) {
    case shell::Modal::BuyInfiniteBar:
        if (ModalInfiniteBarBuyManager::instance) ModalInfiniteBarBuyManager::instance->SetCanRubyBuy(true);
        break;
    case shell::Modal::BuyMedal:
        if (ModalBuyMedalManager::instance) ModalBuyMedalManager::instance->SetCanRubyBuy(true);
        break;
    case shell::Modal::ResetTactics:
        if (upgrades::ModalResetTacticsManager::instance)
            upgrades::ModalResetTacticsManager::instance->DoResetTactics();
        break;
    default:
        // The other askers (raid band, item purchase, shop) hand their purchase back on their own
        // screens; nothing of theirs lives in these scenes.
        break;
    }
    object().SetActive(false);
}

void ModalRubyUseConfirmManager::OnCloseModal() {
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace economy
