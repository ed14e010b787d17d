/*
 * Shows the shared ruby confirmation and sends an OK back to the dialog that asked. The asker is
 * remembered as a static modal kind, not as a pointer, and OnConfirm turns that kind into the
 * matching manager's static instance. No rubies are handled here: checking the balance and paying
 * are left to the asker.
 */
#include "economy/ModalRubyUseConfirmManager.h"

#include "economy/ModalBuyCreditKnightManager.h"
#include "economy/ModalBuyMedalManager.h"
#include "economy/ModalInfiniteBarBuyManager.h"
#include "inventory/modals/ModalItemBuyManager.h"
#include "economy/shop/ShopRubyBuyModal.h"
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
    // Each opening overwrites the previous asker, so just one confirmation can be pending at a
    // time.
    modalType = asker;
    // Start shows a newly added dialog; one that already exists has to be shown here.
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

// Shared by the first opening and later ones, so the popup sound plays each time.
void ModalRubyUseConfirmManager::Show() {
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalRubyUseConfirmManager::OnConfirm() {
    // A new kind of buyer needs its own case here. Each case checks the instance, because the
    // asking dialog may be gone by the time OK is pressed.
    switch (modalType) {
    case shell::Modal::BuyCreditKnight:
        if (ModalBuyCreditKnightManager::instance) ModalBuyCreditKnightManager::instance->SetCanRubyBuy(true);
        break;
    case shell::Modal::BuyInfiniteBar:
        if (ModalInfiniteBarBuyManager::instance) ModalInfiniteBarBuyManager::instance->SetCanRubyBuy(true);
        break;
    case shell::Modal::BuyMedal:
        if (ModalBuyMedalManager::instance) ModalBuyMedalManager::instance->SetCanRubyBuy(true);
        break;
    // This asker has no yes/no hand-back; its action is called directly.
    case shell::Modal::ResetTactics:
        if (upgrades::ModalResetTacticsManager::instance)
            upgrades::ModalResetTacticsManager::instance->DoResetTactics();
        break;
    case shell::Modal::ItemBuy:
        if (inventory::ModalItemBuyManager::instance)
            inventory::ModalItemBuyManager::instance->SetCanRubyBuy(true);
        break;
    case shell::Modal::ShopRuby:
        if (shop::ShopRubyBuyModal::instance) shop::ShopRubyBuyModal::instance->SetCanRubyBuy(true);
        break;
    // An asker without a case gets no hand-back, and the confirmation just closes.
    default:
        break;
    }
    // Closes after the hand-back and without the popup sound, as the medal and infinite bar
    // dialogs play their own on success.
    text::DialogRoot(object()).SetActive(false);
}

// The asker is not told about a cancel, so its dialog stays as it was.
void ModalRubyUseConfirmManager::OnCloseModal() {
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace economy
