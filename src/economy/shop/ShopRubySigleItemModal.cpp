/*
 * Fills a single ruby offer, starts its payment and hands over what was paid for. Enabling the
 * dialog loads the row for `id`, so `id` must be set before the dialog is activated. OnBuy checks
 * the limits against that row and opens the payment with a callback, and AfterBuy runs from the
 * callback to record the purchase. Both work from the `data` loaded at enabling, so the row
 * checked, charged and delivered is the one on display.
 */
#include "economy/shop/ShopRubySigleItemModal.h"

#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/shop/ShopItemManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopRubyBuyModal.h"
#include "economy/shop/ShopRules.h"
#include "economy/shop/ShopText.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"

namespace economy::shop {

using data::GlobalState;
using data::ShopTypeEnumData;

// Gives 0 without a ShopManager; OnBuy refuses once the count reaches the cap, so no medal row can
// be bought then.
int ShopRubySigleItemModal::MedalCap() const {
    return ShopManager::instance ? static_cast<int>(ShopManager::instance->DefaultValue(
                                       data::StoreDefaultKeyEnumData::MedalMaxPurchaseQty))
                                 : 0;
}

void ShopRubySigleItemModal::OnEnable() {
    if (ShopTotalModalManager::ShowOffer(object(), id)) SetInfo();
}

void ShopRubySigleItemModal::SetInfo() {
    data = data::RowAt(GlobalState::storeRubyDatas, id, "StoreRuby");
    text::WriteOffer(*this, data);
    int bought = GlobalState::savedSlot->Inventory()->wallet.MedalBuyCntByRuby();
    // Medal rows show progress such as "3/10"; other rows write a blank, which clears the count
    // left by an earlier offer.
    text::Write(cnt, data.ShopType == ShopTypeEnumData::Medal
                         ? std::to_string(bought) + "/" + std::to_string(MedalCap())
                         : "");
}

void ShopRubySigleItemModal::OnBuy() {
    if (!canBuyBtn) return;
    // The button is blocked before the limits are checked, so a refused tap also starts the wait
    // and quick repeats cannot open a second payment.
    canBuyBtn = false;
    StartRoutine(CoReenable(canBuyBtn, ShopManager::kWaitAutoClicker));
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    if (data.ShopType == ShopTypeEnumData::Medal && wallet.MedalBuyCntByRuby() >= MedalCap()) {
        text::ShortMessage(common::Message::MedalsSoldOut);
        return;
    }
    if (data.ShopType == ShopTypeEnumData::InfinityBar &&
        GlobalState::userStatus->passiveItems.IsInfinityBarBuy()) {
        text::ShortMessage(common::Message::InfiniteBarOwned);
        return;
    }
    // The payment finishes after this method has returned, so the callback keeps a reference and
    // tests it before delivering.
    engine::Ref<ShopRubySigleItemModal> self = this;
    ShopRubyBuyModal::Open(*this, ShopRubyBuyModal::OfferInfo(data, icon ? icon->sprite : ""), [self] {
        if (self) self->AfterBuy();
    });
}

void ShopRubySigleItemModal::AfterBuy() {
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    if (data.ShopType == ShopTypeEnumData::Medal) {
        wallet.SetMedalBuyCntByRuby(wallet.MedalBuyCntByRuby() + data.Qty);
        wallet.SetMedalCnt(wallet.MedalCnt() + data.Qty);
        // This reads the count just raised: with a cap of 10, going from 5 to 8 only hides the
        // dialog, while reaching 10 goes on to mark the box.
        if (wallet.MedalBuyCntByRuby() < MedalCap()) {
            object().SetActive(false);
            return;
        }
    } else if (data.ShopType == ShopTypeEnumData::InfinityBar) {
        GlobalState::userStatus->passiveItems.SetIsInfinityBarBuy(true);
        save::UserStatus::SaveData();
    } else {
        object().SetActive(false);
        return;
    }
    // Reached only when the medal cap is met or the bar has just been bought, so the box is not
    // marked while more medal packs may be sold.
    if (ShopManager::instance)
        if (auto* box = ShopManager::instance->BoxAt(ShopManager::instance->currentTab, id))
            box->MarkBought(data.LockFileName);
    object().SetActive(false);
}

void ShopRubySigleItemModal::CloseModal() {
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    object().SetActive(false);
}

} // namespace economy::shop
