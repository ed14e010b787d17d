/*
 * Runs the medal purchase dialog from opening to payment. The static open method stores the price,
 * the medal count and the caller's callback in static fields, which the dialog's own methods read
 * later. Pressing buy checks the balance and the cap, then opens the ruby confirmation. That
 * dialog answers through the static instance, and only then are rubies taken and the callback run.
 */
#include "economy/ModalBuyMedalManager.h"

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

namespace economy {

using data::GlobalState;
namespace text = upgrades::text;

int ModalBuyMedalManager::PurchaseCap() {
    return static_cast<int>(data::RowAt(GlobalState::storeDefaultValueData,
                                        static_cast<int>(data::StoreDefaultKeyEnumData::MedalMaxPurchaseQty),
                                        "StoreDefaultValue")
                                .Value);
}

void ModalBuyMedalManager::OnOpenModal(int need, int add, std::function<void()> action) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(shell::Modal::BuyMedal, isAlreadyAdded);
    // These fields are static, so they can be set without a dialog at hand: a new one picks them
    // up when its Start calls Refresh.
    needRubyCnt = need;
    addMedalCnt = add;
    actionAfterBuy = std::move(action);
    // A dialog that already exists will not run Start a second time, so it is refilled and shown
    // here.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalBuyMedalManager>()) {
            m->Refresh();
            text::DialogRoot(m->object()).SetActive(true);
        }
}

void ModalBuyMedalManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ModalBuyMedalManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The callback is static and would otherwise keep its captures alive after the dialog is gone.
    actionAfterBuy = nullptr;
}

void ModalBuyMedalManager::Start() {
    txtTitle->SetText(text::Guide(titleTxtId));
    txtDesc->SetText(text::Guide(descTxtId));
    txtBtnCancel->SetText(text::Gui(cancelTxtId));
    txtBtnBuy->SetText(text::Guide(titleTxtId));
    Refresh();
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalBuyMedalManager::Refresh() {
    txtMedalQty->SetText("x" + std::to_string(addMedalCnt));
    txtHaveRubyQty->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
    txtRubyToBuyBarQty->SetText(std::to_string(needRubyCnt));
}

void ModalBuyMedalManager::OnEnable() {
    if (upgrades::CommanderUpgadeUnitManager::instance)
        upgrades::CommanderUpgadeUnitManager::instance->PlayerHide(false);
}

void ModalBuyMedalManager::OnDisable() {
    // Pairs with the hide in OnEnable; the null check lets the dialog open where no commander
    // screen exists.
    if (upgrades::CommanderUpgadeUnitManager::instance)
        upgrades::CommanderUpgadeUnitManager::instance->PlayerShow(true);
}

void ModalBuyMedalManager::OnCallRubyBuy() {
    if (GlobalState::userStatus->RubyCnt() < needRubyCnt) {
        text::ShortMessage(common::Message::NotEnoughRubies);
        return;
    }
    // Asks only whether the cap has been reached; SetCanRubyBuy decides whether the whole pack
    // fits. With a cap of 10, 8 medals bought and a pack of 5, the confirmation opens here, and 8
    // + 5 = 13 is refused there.
    if (GlobalState::savedSlot->Inventory()->wallet.MedalBuyCntByRuby() < PurchaseCap())
        ModalRubyUseConfirmManager::OnOpenModal(shell::Modal::BuyMedal);
    else
        text::ShortMessage(common::Message::MedalsSoldOut);
}

void ModalBuyMedalManager::SetCanRubyBuy(bool value) {
    if (!value) return;
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // A pack that lands exactly on the cap is accepted: 5 bought plus 5 more passes a cap of 10.
    if (PurchaseCap() < wallet.MedalBuyCntByRuby() + addMedalCnt) {
        text::ShortMessage(common::Message::MedalsSoldOut);
        return;
    }
    wallet.SetMedalBuyCntByRuby(wallet.MedalBuyCntByRuby() + addMedalCnt);
    // The balance is not compared again here; this relies on the check OnCallRubyBuy made before
    // the confirmation opened.
    GlobalState::userStatus->SetRubyCnt(GlobalState::userStatus->RubyCnt() - needRubyCnt);
    // Runs after both counters are updated, so the callback sees the reduced balance.
    if (actionAfterBuy) actionAfterBuy();
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::Ruby);
}

void ModalBuyMedalManager::OnCloseModal() {
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void ModalBuyMedalManager::OnGoToShop() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPushHistory(9, true);
}

} // namespace economy
