/*
 * Looks up the reward's item row, sorts it into a kind, and checks the matching balance against
 * its cap before adding anything. Wallet, user and inventory are changed in place through
 * GlobalState, so a playing slot must be loaded. Each branch leaves its verdict in one variable,
 * and the claim is marked and saved at a single point after the switch.
 */
#include "economy/daily/MissionRewardPayment.h"

#include "data/GlobalState.h"
#include "economy/daily/DailyRules.h"
#include "save/Currency.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"

namespace economy::daily {

using data::GlobalState;

namespace {

int DefaultAt(int row) {
    return static_cast<int>(
        data::RowAt(GlobalState::rewardsDefaultValueData, row, "RewardsDefaultValue").Value);
}

} // namespace

int PayMissionReward(save::RewardDaily::MissionStatus* status, const data::RewardsDailyData& row) {
    if (!status) return 31;
    auto& item = data::RowAt(GlobalState::itemItemInfoDatas, row.RewardItem, "ItemItemInfo");
    // The values fill the struct in its declared order: ruby, adCoin, smallGold, largeGold.
    // Reordering those fields would swap the currencies without any compile error.
    RewardItemIds ids{DefaultAt(2), DefaultAt(3), DefaultAt(4), DefaultAt(6)};
    auto kind = KindOfReward(row.RewardItem, item.Type == data::TypeEnumData::CommonSupplies, ids);
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    auto& user = *GlobalState::userStatus;
    int refused = -1;
    switch (kind) {
    case RewardKind::AdCoin:
        // The cap is tested on the full quantity, so a reward is paid whole or not at all: 8 held,
        // 5 offered and a cap of 10 pays nothing, not 2.
        refused = CheckReward(kind, wallet.AdCnt(), row.Qty, save::currency::AdCoinMax());
        if (refused < 0) wallet.SetAdCnt(wallet.AdCnt() + row.Qty);
        break;
    case RewardKind::Gold:
        refused = CheckReward(kind, wallet.GoldCnt(), row.Qty, save::currency::GoldMax());
        if (refused < 0) wallet.SetGoldCnt(wallet.GoldCnt() + row.Qty);
        break;
    case RewardKind::Ruby:
        refused = CheckReward(kind, user.RubyCnt(), row.Qty, save::currency::RubyMax());
        if (refused < 0) user.SetRubyCnt(user.RubyCnt() + row.Qty);
        break;
    case RewardKind::OtherCurrency:
        break;
    case RewardKind::Item: {
        int itemMax = save::currency::ItemHoldingMax();
        refused = CheckReward(kind, save::Inventory::GetItemQty(row.RewardItem), row.Qty, itemMax);
        if (refused < 0) {
            save::Inventory::SetItemQty(item.Type, row.RewardItem, row.Qty, true);
            save::Inventory::SaveData();
        }
        break;
    }
    }
    // A refusal must leave before the flag is set, otherwise the mission would count as claimed
    // although nothing was added.
    if (refused >= 0) return refused;
    status->isGetReward = true;
    GlobalState::savedSlot->RewardDaily()->SaveData();
    return -1;
}

} // namespace economy::daily
