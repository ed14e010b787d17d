/*
 * Pays attendance and daily mission rewards and checks which save records they reach. The fixture
 * puts slot 0 in play, with its records in GlobalState, and gives slot 1 a saved inventory holding
 * 100 gold. The tests pay through PayReward or PayMissionReward, then compare the records in
 * memory with what Load reads back from storage. Both functions answer with a number, and a
 * refusal must leave the records as they were.
 */
#include "economy/attendance/AttendancePayment.h"
#include "save/RewardDaily.h"
#include "economy/daily/MissionRewardPayment.h"
#include "save/CurrencyBar.h"
#include "save/Fixture.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"

#include <gtest/gtest.h>

using namespace save;
using data::GlobalState;
using Kind = data::AttendancRewardTypeEnumData;

namespace {

// Stands in for the bar on the screen and keeps each gold total it is told to show, so an empty
// list proves that no gold was shown. Rubies and ad coins are dropped.
struct FakeBar : CurrencyBar {
    std::vector<std::int64_t> gold;
    void SetRubyCnt(int) override {}
    bool SetGoldCnt(std::int64_t c) override {
        gold.push_back(c);
        return false;
    }
    void SetADCoinCnt(int) override {}
};

data::RewardsAttendanceData Day(Kind kind, int qty, int item = 0) {
    data::RewardsAttendanceData row{};
    row.AttendancRewardType = kind;
    row.Qty = qty;
    row.RewardItem = item;
    return row;
}

// Slot 0 is played; slot 1 has a saved inventory of its own.
class AttendancePaymentTest : public fixture::Install {
protected:
    FakeBar bar;
    void SetUp() override {
        Install::SetUp();
        GlobalState::catFoodItemId = 2;
        GlobalState::puddingItemId = 1;
        GlobalState::userStatus = std::make_shared<UserStatus>();
        std::vector<SavedSlotInfo> infos(2);
        infos[1].slotId = 1;
        GlobalState::savedSlotInfoList = std::make_shared<SavedSlotInfoList>(infos);
        Inventory other;
        other.items.Init();
        other.wallet.Init();
        // Turned off before the gold is set; the SaveData call below is what puts this inventory
        // into slot 1.
        other.wallet.SetCanSave(false);
        other.wallet.SetGoldCnt(100);
        LocalStorage::SaveData(other.ToJson(), StorageType::Type::Inventory, 1);

        GlobalState::currentSaveSlotId = 0;
        GlobalState::savedSlot = std::make_shared<SavedSlot>();
        GlobalState::savedSlot->Inventory()->items.Init();
        GlobalState::savedSlot->Inventory()->wallet.Init();
        GlobalState::savedSlot->RewardDaily()->SetData(nullptr);
        // Nothing in SetUp may write an inventory for slot 0, because the first test expects
        // Load(0) to find none.
        GlobalState::isLoaded = true;
        CurrencyBar::instance = &bar;
    }
    void TearDown() override {
        // The bar is a member of the fixture and dies with it, so the global pointer is cleared
        // first.
        CurrencyBar::instance = nullptr;
        Install::TearDown();
    }
};

} // namespace

TEST_F(AttendancePaymentTest, GoldForAnotherSlotReachesOnlyItsFile) {
    // A running day of missions, whose gold order must not count the other slot's gold.
    auto& daily = *GlobalState::savedSlot->RewardDaily();
    daily.isFirstStart = false;
    daily.OnClearedDailyMissionByType(save::RewardDaily::Counters{});
    // Looks the counter up anew at each call and gives 0 when no gold has been counted yet.
    auto earned = [&] {
        auto& counters = *daily.clearedDailyMissionByType;
        auto it = counters.find(data::RewardDailyTypeEnumData::EarnGold);
        return it == counters.end() || !it->second.count("-1") ? 0 : it->second.at("-1");
    };

    EXPECT_EQ(economy::attendance::PayReward(1, Day(Kind::SmallGold, 500), {}), economy::attendance::kPaid);
    EXPECT_TRUE(GlobalState::isLoaded);
    EXPECT_EQ(GlobalState::savedSlot->Inventory()->wallet.GoldCnt(), 0);
    EXPECT_TRUE(bar.gold.empty()); // the playing slot's bar never shows the other slot's gold
    EXPECT_EQ(earned(), 0);
    // The 100 gold from SetUp plus the 500 paid.
    EXPECT_EQ(Inventory::Load(1)->wallet.GoldCnt(), 600);
    EXPECT_FALSE(Inventory::Load(0)); // nothing of the playing slot was written on its behalf

    // The same day's gold for the playing slot counts and is saved as usual.
    EXPECT_EQ(economy::attendance::PayReward(0, Day(Kind::SmallGold, 500), {}), economy::attendance::kPaid);
    EXPECT_EQ(earned(), 500);
    EXPECT_EQ(Inventory::Load(0)->wallet.GoldCnt(), 500);
}

TEST_F(AttendancePaymentTest, ItemsAndCoinsForTheOtherSlotAreWrittenThere) {
    // Item 0 is drawn twice and pays 3 each time, which makes the 6 below.
    EXPECT_EQ(economy::attendance::PayReward(1, Day(Kind::AllyUnitLv1Item, 3), {0, 0}),
              economy::attendance::kPaid);
    EXPECT_EQ(economy::attendance::PayReward(1, Day(Kind::AdCoin, 2), {}), economy::attendance::kPaid);
    auto other = Inventory::Load(1);
    EXPECT_EQ(other->items.minItemFdCount[0], 6); // each drawn item gets the day's amount
    EXPECT_EQ(other->wallet.AdCnt(), 2);
    EXPECT_EQ(GlobalState::savedSlot->Inventory()->wallet.AdCnt(), 0);
}

TEST_F(AttendancePaymentTest, RubiesAreSavedWhicheverSlotIsChosen) {
    EXPECT_EQ(economy::attendance::PayReward(1, Day(Kind::Ruby, 10), {}), economy::attendance::kPaid);
    // Rubies sit in the user's status, not in a slot's wallet, so choosing slot 1 still raises
    // this one total.
    EXPECT_EQ(GlobalState::userStatus->RubyCnt(), 10);
    EXPECT_EQ(UserStatus::Load()->RubyCnt(), 10); // survives a restart
}

TEST_F(AttendancePaymentTest, RefusalsPayNothingAndLeaveThePlayingSlotSaving) {
    // Three refusals: too many coins, too many of one item, and a slot that the list of two does
    // not have.
    EXPECT_EQ(economy::attendance::PayReward(1, Day(Kind::AdCoin, 1000), {}), 30);
    EXPECT_EQ(economy::attendance::PayReward(1, Day(Kind::AdItem, 100, 0), {}), 17);
    EXPECT_EQ(economy::attendance::PayReward(4, Day(Kind::SmallGold, 5), {}),
              economy::attendance::kUnreadable);
    EXPECT_TRUE(GlobalState::isLoaded);
    EXPECT_EQ(Inventory::Load(1)->wallet.GoldCnt(), 100);
    EXPECT_EQ(Inventory::Load(1)->wallet.AdCnt(), 0);
    // The playing slot pays through its own records, which write its file.
    EXPECT_EQ(economy::attendance::PayReward(0, Day(Kind::SmallGold, 5), {}), economy::attendance::kPaid);
    EXPECT_EQ(Inventory::Load(0)->wallet.GoldCnt(), 5);
}

TEST_F(AttendancePaymentTest, MissionItemIsWrittenBeforeTheClaim) {
    save::RewardDaily::MissionStatus status{};
    data::RewardsDailyData row{};
    row.RewardItem = 0;
    row.Qty = 4;
    // -1 means paid: the mission is marked as claimed and the 4 items are already in the file.
    EXPECT_EQ(economy::daily::PayMissionReward(&status, row), -1);
    EXPECT_TRUE(status.isGetReward);
    EXPECT_EQ(Inventory::Load(0)->items.minItemFdCount[0], 4); // there after a restart

    save::RewardDaily::MissionStatus full{};
    // 4 held plus 96 makes 100, which is refused with 17 and leaves the mission unclaimed.
    row.Qty = 96;
    EXPECT_EQ(economy::daily::PayMissionReward(&full, row), 17);
    EXPECT_FALSE(full.isGetReward);
    EXPECT_EQ(economy::daily::PayMissionReward(nullptr, row), 31);
}
