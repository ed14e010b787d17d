/*
 * Runs the dialog that sells the infinite bar for rubies. The static open method keeps the
 * caller's button and callback in static fields and brings up the dialog. Pressing buy compares
 * the balance with the table price and opens the shared ruby confirmation, which hands the
 * purchase back through the static instance. Payment, the ownership flag, hiding the button and
 * the callback then follow in one step.
 */
#include "economy/ModalInfiniteBarBuyManager.h"

#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "engine/scene/StaticInstance.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"
#include "upgrades/UpgradeText.h"

namespace economy {

using data::GlobalState;
namespace text = upgrades::text;

int ModalInfiniteBarBuyManager::Price() {
    if (!GlobalState::storeRubyDatas) return 0;
    // The first matching row wins, so the order of the table matters if several rows have this
    // shop type. The cast drops any fraction of the sale price.
    for (const auto& row : *GlobalState::storeRubyDatas)
        if (row.ShopType == data::ShopTypeEnumData::InfinityBar) return static_cast<int>(row.SalePrice);
    return 0;
}

void ModalInfiniteBarBuyManager::OnOpenModal(engine::Object* button, std::function<void()> action) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::BuyInfiniteBar, isAlreadyAdded);
    goBarBuyBtn = button;
    actionAfterBuy = std::move(action);
    // Start has already run on an existing dialog, so its amounts are refreshed and its root shown
    // here instead.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalInfiniteBarBuyManager>()) {
            m->Refresh();
            text::DialogRoot(m->object()).SetActive(true);
        }
}

void ModalInfiniteBarBuyManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ModalInfiniteBarBuyManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    actionAfterBuy = nullptr;
}

void ModalInfiniteBarBuyManager::Start() {
    txtTitle->SetText(text::Gui(16));
    txtMessage->SetText(text::Guide(16));
    txtBtnCancel->SetText(text::Gui(1));
    txtBtnBuy->SetText(text::Gui(0));
    Refresh();
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalInfiniteBarBuyManager::Refresh() {
    // Filled on every opening, so a balance spent since the last one is not shown stale.
    txtHaveRubyQty->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
    // The price is not cached: this label, the balance check and the payment each look it up
    // through Price().
    txtRubyToBuyBarQty->SetText(std::to_string(Price()));
}

void ModalInfiniteBarBuyManager::OnCallRubyBuy() {
    if (GlobalState::userStatus->RubyCnt() < Price()) {
        text::ShortMessage(common::Message::NotEnoughRubies);
        return;
    }
    ModalRubyUseConfirmManager::OnOpenModal(shell::Modal::BuyInfiniteBar);
}

void ModalInfiniteBarBuyManager::SetCanRubyBuy(bool value) {
    // False leaves everything as it was, including the open dialog.
    if (!value) return;
    GlobalState::userStatus->SetRubyCnt(GlobalState::userStatus->RubyCnt() - Price());
    // The flag is set before the callback runs, so the callback already finds the bar owned and
    // the rubies paid.
    GlobalState::userStatus->passiveItems.SetIsInfinityBarBuy(true);
    // The button is optional; a caller without one can pass null.
    if (goBarBuyBtn) goBarBuyBtn->SetActive(false);
    if (actionAfterBuy) actionAfterBuy();
    OnCloseModal(true);
}

void ModalInfiniteBarBuyManager::OnCloseModal(bool isBuy) {
    text::DialogRoot(object()).SetActive(false);
    // A completed purchase closes with the ruby sound, a plain dismissal with the popup sound.
    shell::AudioManager::Play(isBuy ? data::SFXKeyEnumData::Ruby : data::SFXKeyEnumData::PopupClose);
}

void ModalInfiniteBarBuyManager::OnGoToShop() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    // Without a management scene only the click sound plays; either way this method leaves the
    // dialog's root active.
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPushHistory(9, true);
}

} // namespace economy
