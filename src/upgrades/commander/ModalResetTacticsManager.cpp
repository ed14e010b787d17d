/*
 * Offers a purchase for rubies or ad coins and runs the caller's action once it goes through.
 * OnOpenModal stores the price, the currency and the action, and OpenModal shows the half of the
 * dialog that belongs to that currency. The ad coin button checks the balance and runs the action
 * directly, while the ruby button goes through a separate confirmation dialog and the action waits
 * in DoResetTactics.
 */
#include "upgrades/commander/ModalResetTacticsManager.h"

#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "engine/scene/StaticInstance.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"

namespace upgrades {

using data::GlobalState;

void ModalResetTacticsManager::OnOpenModal(int need, Type kind, std::function<void()> action) {
    // Without a modal manager the request is dropped, and the action is neither stored nor run.
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::ResetTactics, isAlreadyAdded);
    needCnt = need;
    type = kind;
    actionAfterBuy = std::move(action);
    // A dialog already present is refreshed directly; a new one calls OpenModal from Start, after
    // its fixed texts are set.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalResetTacticsManager>()) m->OpenModal();
}

void ModalResetTacticsManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ModalResetTacticsManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The action belongs to this screen's opening; it must not outlive the dialog.
    actionAfterBuy = nullptr;
}

void ModalResetTacticsManager::Start() {
    txtTitle->SetText(text::Guide(titleTxtId));
    txtDesc->SetText(text::Guide(descTxtId));
    txtBtnCancel->SetText(text::Gui(cancelTxtId));
    rubyBuy->SetText(text::Gui(buyTxtId));
    adBuy->SetText(text::Gui(buyTxtId));
    OpenModal();
}

void ModalResetTacticsManager::OpenModal() {
    // Both halves are hidden first, because the dialog may be reopened for the other currency.
    rubyRoot->SetActive(false);
    adRoot->SetActive(false);
    rubyBuy->object().SetActive(false);
    adBuy->object().SetActive(false);
    if (type == Type::ADCoin) {
        adRoot->SetActive(true);
        adNeed->SetText(std::to_string(needCnt));
        adNow->SetText(std::to_string(GlobalState::savedSlot->Inventory()->wallet.AdCnt()));
        adBuy->object().SetActive(true);
    } else {
        rubyRoot->SetActive(true);
        rubyNeed->SetText(std::to_string(needCnt));
        rubyNow->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
        rubyBuy->object().SetActive(true);
    }
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalResetTacticsManager::OnEnable() {
    // Hides the commander figure and suspends its tab rule until OnDisable restores both.
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->PlayerHide(false);
}

void ModalResetTacticsManager::OnDisable() {
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->PlayerShow(true);
}

void ModalResetTacticsManager::OnCallRubyBuy() {
    // A balance equal to the price is enough. Nothing is spent here; this only decides whether the
    // confirmation opens.
    if (GlobalState::userStatus->RubyCnt() < needCnt) {
        text::ShortMessage(common::Message::NotEnoughRubies);
        return;
    }
    economy::ModalRubyUseConfirmManager::OnOpenModal(shell::Modal::ResetTactics);
}

void ModalResetTacticsManager::DoResetTactics() {
    // The action runs only if the dialog was opened for rubies, but the dialog closes either way.
    if (type == Type::Ruby && actionAfterBuy) actionAfterBuy();
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::Ruby);
}

void ModalResetTacticsManager::OnCallADCoinBuy() {
    if (GlobalState::savedSlot->Inventory()->wallet.AdCnt() < needCnt) {
        text::ShortMessage(common::Message::NotEnoughAdCoins);
        return;
    }
    // The balance is only compared above, not reduced. The action stays stored after it has run,
    // until the next OnOpenModal replaces it or OnDestroy clears it.
    if (type == Type::ADCoin && actionAfterBuy) actionAfterBuy();
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::FireFightAdCoinOn);
}

void ModalResetTacticsManager::OnGoToShop() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    // The dialog is not closed here, and without a management scene only the sound is played.
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPushHistory(9, true);
}

void ModalResetTacticsManager::OnCloseModal() {
    // Cancelling hides the dialog without running the action.
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace upgrades
