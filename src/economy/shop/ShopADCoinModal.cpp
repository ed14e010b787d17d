/*
 * Shows one ad-coin offer and sells it. Enabling the dialog loads the row for id into data, and
 * OnBuy works from that copy: it checks the purse and the holding limit, takes the coins, adds the
 * item, saves, and then updates the counters and the list box. The refusals all come before the
 * first change to the wallet.
 */
#include "economy/shop/ShopADCoinModal.h"

#include "data/GlobalState.h"
#include "economy/RewardDailyManager.h"
#include "economy/shop/ShopItemManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopRules.h"
#include "economy/shop/ShopText.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/WalletManager.h"
#include "shell/audio/AudioManager.h"

namespace economy::shop {

using data::GlobalState;

void ShopADCoinModal::OnEnable() {
    // The id has to be set before the dialog is enabled, because the row is read here; if
    // ShowOffer declines, the texts and data stay as they were.
    if (ShopTotalModalManager::ShowOffer(object(), id)) SetInfo();
}

void ShopADCoinModal::SetInfo() {
    data = data::RowAt(GlobalState::storeADCoinDatas, id, "StoreADCoin");
    text::WriteOffer(*this, data);
}

void ShopADCoinModal::OnBuy() {
    // Taps are dropped while the flag is down, so a quick double tap cannot buy twice.
    if (!canBuyBtn || !ShopManager::instance) return;
    canBuyBtn = false;
    StartRoutine(CoReenable(canBuyBtn, ShopManager::kWaitAutoClicker));
    auto& shop = *ShopManager::instance;
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    int refusal = CheckAdCoinBuy(wallet.AdCnt(), data.Price, ShopManager::GetItemQty(data.ItemID), data.Qty,
                                 shop.itemMaxCount);
    if (refusal == message::ShortAdCoin) {
        text::ShortMessage(shop.localization.timedMessage.shortADCoinTxtId);
        return;
    }
    if (refusal == message::ItemAtMax) {
        text::ShortMessage(shop.localization.timedMessage.itemHaveMaxTxtId);
        return;
    }
    wallet.SetAdCnt(wallet.AdCnt() - data.Price);
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, data.ItemID, "ItemItemInfo");
    save::Inventory::SetItemQty(item.Type, data.ItemID, data.Qty, true);
    // The paid item is written now: a quit before the next save would lose it.
    save::Inventory::SaveData();
    if (save::WalletManager::instance) save::WalletManager::instance->SetADCoinCnt(wallet.AdCnt());
    // The id serves both as the row's index in the table and as the box's place in the list, which
    // is why it finds the box to refresh.
    if (auto* box = shop.BoxAt(ShopManager::TabType::ADCoin, id)) box->RefreshHaveCnt();
    CloseModal(true);
    RewardDailyManager::SpendADCoin(data.Price, true);
}

void ShopADCoinModal::CloseModal(bool isBuy) {
    object().SetActive(false);
    shell::AudioManager::Play(isBuy ? data::SFXKeyEnumData::AdCoin : data::SFXKeyEnumData::PopupClose);
}

} // namespace economy::shop
