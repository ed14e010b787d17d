/*
 * Fixes the rules behind the daily missions and the attendance rewards: what kind a reward is,
 * whether it fits, which buttons show and how the texts read. The functions get what they need as
 * arguments, so no saved game is set up and the tests do not depend on each other. The reward
 * checks answer -1 when the reward fits and a message number when it does not.
 */
#include "economy/attendance/AttendanceRules.h"
#include "economy/daily/DailyRules.h"

#include <gtest/gtest.h>

using namespace economy;

TEST(DailyRules, RewardKindsAndCaps) {
    daily::RewardItemIds ids{108, 109, 110, 111};
    using K = daily::RewardKind;
    EXPECT_EQ(daily::KindOfReward(109, true, ids), K::AdCoin);
    EXPECT_EQ(daily::KindOfReward(111, true, ids), K::Gold);
    EXPECT_EQ(daily::KindOfReward(108, true, ids), K::Ruby);
    EXPECT_EQ(daily::KindOfReward(112, true, ids), K::OtherCurrency);
    // The flag decides here: without it the reward is an item, even though 110 is among the ids.
    EXPECT_EQ(daily::KindOfReward(110, false, ids), K::Item);
    // A reward may land on the cap but not pass it: 997 + 2 = 999 fits, 998 + 2 = 1000 does not.
    // The last row passes with a cap of 0, since other currencies have no limit here. held and cap
    // are long long because the gold cap does not fit in 32 bits.
    struct Case {
        K kind;
        long long held;
        int qty;
        long long cap;
        int message;
    } cases[] = {{K::AdCoin, 998, 2, 999, 30},
                 {K::AdCoin, 997, 2, 999, -1},
                 {K::Gold, 9999999900, 500, 9999999999, 15},
                 {K::Ruby, 99990, 10, 99999, 16},
                 {K::Item, 98, 2, 99, 17},
                 {K::OtherCurrency, 5, 99, 0, -1}};
    for (auto& c : cases)
        EXPECT_EQ(daily::CheckReward(c.kind, c.held, c.qty, c.cap), c.message) << c.held;
}

TEST(DailyRules, TotalsFollowCompletionClaimsAndBonus) {
    using daily::Fill;
    // The arguments are bonus taken, missions completed, missions claimed and missions in all.
    // Receive-all shows because 3 are completed and only 1 is claimed.
    auto running = daily::MissionTotals(false, 3, 1, 5);
    EXPECT_EQ(running.fill, Fill::Progress);
    EXPECT_TRUE(running.getAll);
    EXPECT_FALSE(running.getRuby);
    EXPECT_TRUE(running.rubyDim);

    auto unclaimed = daily::MissionTotals(false, 5, 4, 5);
    EXPECT_EQ(unclaimed.fill, Fill::Ready);
    EXPECT_TRUE(unclaimed.getAll);
    EXPECT_FALSE(unclaimed.getRuby);

    // The last claim hides receive-all and shows the ruby button.
    auto allClaimed = daily::MissionTotals(false, 5, 5, 5);
    EXPECT_FALSE(allClaimed.getAll);
    EXPECT_TRUE(allClaimed.getRuby);
    EXPECT_TRUE(allClaimed.ruby);

    auto taken = daily::MissionTotals(true, 5, 5, 5);
    EXPECT_EQ(taken.fill, Fill::Completed);
    EXPECT_TRUE(taken.completed);
    EXPECT_FALSE(taken.getAll || taken.getRuby);

    EXPECT_EQ(daily::RowFill(false, false), Fill::Progress);
    EXPECT_EQ(daily::RowFill(true, false), Fill::Ready);
    EXPECT_EQ(daily::RowFill(true, true), Fill::Completed);
}

TEST(DailyRules, Texts) {
    // The hour stays on the 24-hour clock beside the PM.
    EXPECT_EQ(daily::AmPmBracket(15, 5), " [PM 15:05]");
    EXPECT_EQ(daily::AmPmBracket(9, 0), " [AM 09:00]");
    EXPECT_EQ(daily::ClockText(0, 30), "00:30");
    // [L] takes the number and the mode's name goes in front; the parameter "1" is unused, as
    // there is no [N].
    EXPECT_EQ(daily::MissionName("Win 3 battles in [L]", {"1"}, 3, "Hard"), "Hard Win 3 battles in 3");
    EXPECT_EQ(daily::MissionName("[L]-1 to [L]-5", {}, 2, "Normal"), "Normal 2-1 to 2-5");
    EXPECT_EQ(daily::MissionName("Earn [N] gold, [N] times", {"2000", "2"}, 1, "Normal"),
              "Earn 2000 gold, 2 times");
    // A parameter that itself reads "[N]" is not replaced again.
    EXPECT_EQ(daily::MissionName("[N] and [N]", {"[N]", "x"}, 1, ""), "[N] and x");
}

TEST(AttendanceRules, KindsAndLevels) {
    using K = data::AttendancRewardTypeEnumData;
    EXPECT_FALSE(attendance::IsRandomKind(K::Ruby));
    EXPECT_TRUE(attendance::IsRandomKind(K::AllyUnitLv2Item));
    EXPECT_TRUE(attendance::IsCommanderKind(K::CommanderLv3Item));
    EXPECT_FALSE(attendance::IsCommanderKind(K::AllyUnitLv1Item));
    EXPECT_EQ(attendance::KindLevel(K::CommanderLv2Item), 2);
    EXPECT_EQ(attendance::KindLevel(K::AllyUnitLv3Item), 3);
    // 0 stands for a kind without levels.
    EXPECT_EQ(attendance::KindLevel(K::SmallGold), 0);
    EXPECT_EQ(attendance::CellSprite("item_w", "물"), "item_w_none");
    EXPECT_EQ(attendance::CellSprite("item_b", "건빵"), "item_b");
}

TEST(AttendanceRules, RewardMustFitTheChosenSlot) {
    using K = data::AttendancRewardTypeEnumData;
    attendance::Holdings h;
    // Gold is 500 short of its cap, so 500 fits and 501 is refused. Rubies are 4 short, so 10 is
    // refused.
    h.adCoins = 998, h.gold = 9999999499, h.rubies = 99995;
    h.adCoinMax = 999, h.goldMax = 9999999999, h.rubyMax = 99999, h.itemMax = 99;
    // Item 4 alone is nearly full: one more makes 99 and fits, two make 100.
    h.heldOf = [](int id) { return id == 4 ? 98 : 0; };
    EXPECT_EQ(attendance::CheckReward(K::AdCoin, 2, {}, h), 30);
    EXPECT_EQ(attendance::CheckReward(K::AdCoin, 1, {}, h), -1);
    EXPECT_EQ(attendance::CheckReward(K::SmallGold, 500, {}, h), -1);
    EXPECT_EQ(attendance::CheckReward(K::LargeGold, 501, {}, h), 15);
    EXPECT_EQ(attendance::CheckReward(K::Ruby, 10, {}, h), 16);
    EXPECT_EQ(attendance::CheckReward(K::AdItem, 1, {4}, h), -1);
    // One drawn item that would pass the holding limit refuses the whole box.
    EXPECT_EQ(attendance::CheckReward(K::AllyUnitLv1Item, 2, {1, 4, 2}, h), 17);
}
