#include "economy/attendance/AttendancePayment.h"

#include "data/GlobalState.h"
#include "economy/attendance/AttendanceRules.h"
#include "save/Currency.h"
#include "save/Inventory.h"
#include "save/LocalStorage.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"

#include <memory>

namespace economy::attendance {

using data::GlobalState;
using Kind = data::AttendancRewardTypeEnumData;

namespace {

// Keeps the playing slot's records from writing while another slot's file is changed, and gives
// the flag back on every way out.
class NotLoadedScope {
public:
    NotLoadedScope() : was_(GlobalState::isLoaded) { GlobalState::isLoaded = false; }
    ~NotLoadedScope() { GlobalState::isLoaded = was_; }
    NotLoadedScope(const NotLoadedScope&) = delete;
    NotLoadedScope& operator=(const NotLoadedScope&) = delete;

private:
    bool was_;
};

save::Inventory::Counts* CountsOf(save::Inventory& inventory, data::TypeEnumData type) {
    auto& it = inventory.items;
    switch (type) {
    case data::TypeEnumData::UnitFood:
    case data::TypeEnumData::CommonFood:
        return &it.minItemFdCount;
    case data::TypeEnumData::CommanderFood:
        return &it.comItemFdCount;
    case data::TypeEnumData::UnitTool:
    case data::TypeEnumData::CommonTool:
        return &it.minItemToCount;
    case data::TypeEnumData::CommanderTool:
        return &it.comItemToCount;
    case data::TypeEnumData::CommanderSkill:
        return &it.comItemSkCount;
    case data::TypeEnumData::CommanderGift:
        return &it.comItemGtCount;
    default:
        return nullptr;
    }
}

int HeldIn(save::Inventory& inventory, int itemId) {
    auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    auto* counts = CountsOf(inventory, row.Type);
    return counts && counts->ContainsKey(itemId) ? (*counts)[itemId] : 0;
}

// The refusal has already made sure the count stays within the holding limit, so no overflow
// sale can happen here; the file is written once, by the caller.
void AddWithoutSaving(save::Inventory& inventory, int itemId, int qty) {
    auto& row = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    auto* counts = CountsOf(inventory, row.Type);
    if (!counts) return;
    if (counts->ContainsKey(itemId))
        counts->Set(itemId, (*counts)[itemId] + qty, true);
    else
        counts->Add(itemId, qty, true);
}

Holdings HoldingsOf(save::Inventory& inventory) {
    Holdings h;
    h.adCoins = inventory.wallet.AdCnt();
    h.gold = inventory.wallet.GoldCnt();
    h.rubies = GlobalState::userStatus->RubyCnt();
    h.heldOf = [&inventory](int id) { return HeldIn(inventory, id); };
    h.adCoinMax = save::currency::AdCoinMax();
    h.goldMax = save::currency::GoldMax();
    h.rubyMax = save::currency::RubyMax();
    h.itemMax = save::currency::ItemHoldingMax();
    return h;
}

std::vector<int> ItemsOf(const data::RewardsAttendanceData& row, const std::vector<int>& drawnItems) {
    if (IsRandomKind(row.AttendancRewardType)) return drawnItems;
    if (row.AttendancRewardType == Kind::AdItem) return {row.RewardItem};
    return {};
}

void Pay(save::Inventory& inventory, const data::RewardsAttendanceData& row, const std::vector<int>& items) {
    switch (row.AttendancRewardType) {
    case Kind::AdCoin:
        inventory.wallet.SetAdCnt(inventory.wallet.AdCnt() + row.Qty);
        break;
    case Kind::SmallGold:
    case Kind::LargeGold:
        inventory.wallet.SetGoldCnt(inventory.wallet.GoldCnt() + row.Qty);
        break;
    default:
        for (int id : items)
            AddWithoutSaving(inventory, id, row.Qty);
        break;
    }
}

} // namespace

int PayReward(int slotId, const data::RewardsAttendanceData& row, const std::vector<int>& drawnItems) {
    auto items = ItemsOf(row, drawnItems);
    if (row.AttendancRewardType == Kind::Ruby) {
        // Rubies are the account's: no slot file is involved, and the shared record saves itself.
        auto& status = *GlobalState::userStatus;
        if (status.RubyCnt() + row.Qty > save::currency::RubyMax()) return 16;
        status.SetRubyCnt(status.RubyCnt() + row.Qty);
        return kPaid;
    }
    if (slotId == GlobalState::currentSaveSlotId) {
        auto& inventory = *GlobalState::savedSlot->Inventory();
        if (int refused = CheckReward(row.AttendancRewardType, row.Qty, items, HoldingsOf(inventory));
            refused >= 0)
            return refused;
        Pay(inventory, row, items);
        if (!items.empty()) save::Inventory::SaveData();
        return kPaid;
    }
    NotLoadedScope notLoaded;
    auto other = save::Inventory::Load(slotId);
    if (!other) return kUnreadable;
    // Another slot's wallet neither counts towards this slot's gold mission nor writes this slot's
    // file: it only holds the value until its own file is written below.
    other->wallet.SetCanSave(false);
    if (int refused = CheckReward(row.AttendancRewardType, row.Qty, items, HoldingsOf(*other)); refused >= 0)
        return refused;
    Pay(*other, row, items);
    save::LocalStorage::SaveData(other->ToJson(), save::StorageType::Type::Inventory, slotId);
    return kPaid;
}

} // namespace economy::attendance
