/*
 * Checks campaign rules as plain functions: which stage follows a clear or a win, when bonus
 * stages open, how labels and table cells are read, and how victory rewards are rolled. Chapter()
 * supplies hand-made stage rows, and tests change single rows to reach rare layouts. Chance and
 * unlock state come in as callables, so results are fixed. Every test builds its own rows, so an
 * edit in one cannot reach another.
 */
#include "campaign/map/MapRules.h"
#include "campaign/results/VictoryRules.h"

#include <gtest/gtest.h>

using namespace campaign;

namespace {

// One chapter as the tables lay it out: battles 1..10 (boss on 10), the duel, the food stage,
// then the first battle of the next chapter.
std::vector<data::StageStageData> Chapter(int chapters = 1) {
    std::vector<data::StageStageData> rows;
    for (int c = 1; c <= chapters; ++c)
        for (int n = 1; n <= 12; ++n) {
            data::StageStageData r{};
            // Taken before the push, so the ID equals the row's index and runs on across chapters:
            // chapter 2 starts at ID 12, with its boss at 21 and its bonus stages at 22 and 23.
            r.ID = static_cast<int>(rows.size());
            r.Chapter = c;
            r.StageNum = n;
            r.StageType =
                n <= 10 ? data::StageTypeEnumData::Battle
                        : (n == 11 ? data::StageTypeEnumData::FireFight : data::StageTypeEnumData::FoodFight);
            // Boss numbers count from 0 by chapter; -1 marks a stage without a boss.
            r.BossID = n == 10 ? c - 1 : -1;
            rows.push_back(r);
        }
    return rows;
}

} // namespace

TEST(MapRules, NextBattleStage) {
    auto rows = Chapter(2);
    // No last clear at all: play starts at stage 0, and -1 stands for "nothing cleared".
    auto fresh = FindNextBattle(rows, std::nullopt, 0, 0);
    EXPECT_EQ(fresh.nextBattleStageId, 0);
    EXPECT_EQ(fresh.lastClearStageId, -1);
    EXPECT_FALSE(fresh.isWarOver);

    // Stars hold back only the boss, so 0 of 20 does not stop the step from stage 2 to stage 3.
    auto afterThird = FindNextBattle(rows, rows[2], 0, 20);
    EXPECT_EQ(afterThird.nextBattleStageId, 3);

    // The boss is fought again until the chapter has its stars; exactly enough moves on past both bonuses.
    auto shortOfStars = FindNextBattle(rows, rows[9], 19, 20);
    EXPECT_TRUE(shortOfStars.isLastStageIsBoss);
    EXPECT_EQ(shortOfStars.nextBattleStageId, 9);
    EXPECT_EQ(FindNextBattle(rows, rows[9], 20, 20).nextBattleStageId, 12);
}

TEST(MapRules, TheLastBattleEndsTheWarOnTheFinalRow) {
    auto rows = Chapter(1);
    // With a single chapter no battle follows the boss. The result then names the last row, 11, so
    // callers still get a usable stage ID.
    auto over = FindNextBattle(rows, rows[9], 30, 20);
    EXPECT_TRUE(over.isWarOver);
    EXPECT_EQ(over.nextBattleStageId, 11);
    // The final row itself being the last clear: still a row to stand on.
    rows[11].StageType = data::StageTypeEnumData::Battle;
    auto finalRow = FindNextBattle(rows, rows[11], 0, 0);
    EXPECT_TRUE(finalRow.isWarOver);
    EXPECT_EQ(finalRow.nextBattleStageId, 11);
    // The bare search does report -1 when no battle is left; FindNextBattle is what turns that
    // into the final row.
    EXPECT_EQ(NextBattleAfter(Chapter(1), 9), -1);
    EXPECT_EQ(NextBattleAfter(Chapter(2), 9), 12);
}

TEST(MapRules, BonusStagesOpenAtTheirStageOrder) {
    std::vector<int> ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Indexes 10 and 11 are the two bonus stages. With a fire order of 5, a progress of 3 keeps
    // the duel locked and 4 opens it, so progress counts from 0 while the order counts from 1.
    auto locked = BonusOpenness(ids, false, true, 3, 5, 8);
    EXPECT_FALSE(locked[10].fire);
    auto fire = BonusOpenness(ids, false, true, 4, 5, 8);
    EXPECT_TRUE(fire[10].fire);
    EXPECT_FALSE(fire[11].food);
    auto both = BonusOpenness(ids, false, true, 9, 5, 8);
    EXPECT_TRUE(both[11].food && both[11].fire);
    // The first flag opens both bonuses whatever the progress, even -1; with both flags false,
    // even a progress of 99 opens nothing.
    auto earlier = BonusOpenness(ids, true, false, -1, 5, 8);
    EXPECT_TRUE(earlier[11].food && earlier[10].fire);
    auto later = BonusOpenness(ids, false, false, 99, 5, 8);
    EXPECT_FALSE(later[11].food || later[10].fire);
}

TEST(MapRules, Texts) {
    EXPECT_EQ(StarLabel(19, 20), "<color=#95857a>19</color>/20");
    EXPECT_EQ(StarLabel(20, 20), "<color=#F8B62D>20</color>/20");
    struct {
        float t;
        const char* text;
    } times[] = {{125.7f, "2:05"}, {60, "1:00"}, {9, "0:09"}, {600, "10:00"}};
    // Seconds are cut, not rounded, and padded to two digits: 125.7 is 2 minutes and 5.7 seconds,
    // shown as "2:05".
    for (auto& c : times)
        EXPECT_EQ(TimeLimitText(c.t), c.text);

    auto whole = ParseDrop("24/30");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->itemId, 24);
    // The percent stays text, so "12.5" keeps its decimals exactly as the table wrote them.
    EXPECT_EQ(whole->percent, "30");
    auto decimal = ParseDrop("7/12.5");
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->percent, "12.5");
    EXPECT_FALSE(ParseDrop("7"));
    EXPECT_FALSE(ParseDrop("x/3"));

    auto sub = ParseSubmission("2/4&10");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->row, 2);
    EXPECT_EQ(sub->params, (std::vector<std::string>{"4", "10"}));
    // A cell without "/" yields one empty parameter, not an empty list.
    EXPECT_EQ(ParseSubmission("5")->params, (std::vector<std::string>{""}));
    EXPECT_EQ(FillPlaceholders("Deploy [N] x [N]", {"Bucket Guard", "10"}), "Deploy Bucket Guard x 10");
    EXPECT_EQ(FillPlaceholders("Win in [N] s, [N]", {"180"}), "Win in 180 s, [N]");
    // Surplus values are ignored here, whereas SubMissionBook::FillText throws on them.
    EXPECT_EQ(FillPlaceholders("No losses", {"3"}), "No losses");
}

TEST(VictoryRules, SupplyBoxRoll) {
    int calls = 0;
    auto fixed = [&](int roll, int count) {
        // Roll and count are copied because they are parameters of the outer lambda and end with
        // its call. A draw from 0 answers with the roll; any other draw answers with the count,
        // held between a and b - 1.
        return [=, &calls](int a, int b) {
            ++calls;
            return a == 0 ? roll : std::min(b - 1, std::max(a, count));
        };
    };
    // At a chance of 100 even a roll of 99 gives the full 3 boxes. At 0 even a roll of 0 misses,
    // and the count draw decides.
    EXPECT_EQ(RollSupplyBoxes(3, 100, fixed(99, 1)), 3);
    EXPECT_EQ(RollSupplyBoxes(3, 0, fixed(0, 2)), 2);
    EXPECT_EQ(RollSupplyBoxes(1, 0, fixed(50, 9)), 1);
}

TEST(VictoryRules, StageAfterTheWin) {
    auto rows = Chapter(2);
    auto all = [](int) { return true; };
    EXPECT_EQ(StageAfterWin(rows, 3, all), 4);
    EXPECT_EQ(StageAfterWin(rows, 9, all), 12);
    EXPECT_EQ(StageAfterWin(rows, 9, [](int) { return false; }), 9);
    rows[11].StageType = data::StageTypeEnumData::Battle; // one bonus, then a battle: the won stage again
    EXPECT_EQ(StageAfterWin(rows, 9, all), 9);
    // Stage 23 is the last row, so there is nothing to move on to and the won stage is returned.
    EXPECT_EQ(StageAfterWin(rows, 23, all), 23);
}

TEST(VictoryRules, GoldRouletteRollsEachDigitFromTheLast) {
    auto frames = GoldRouletteFrames(250);
    // Ten rolls of the zero, five of the five, two of the two, each held one interval; then the
    // total, which nothing follows.
    ASSERT_EQ(frames.size(), 18u);
    EXPECT_EQ(frames.front(), "+ 0");
    EXPECT_EQ(frames[9], "+ 9");
    // Settled digits stay on the right while the next one rolls in front of them. Frames 0 to 9
    // roll the units, 10 to 14 the tens, 15 and 16 the hundreds, and 17 is the total.
    EXPECT_EQ(frames[10], "+ 00");
    EXPECT_EQ(frames[14], "+ 40");
    EXPECT_EQ(frames[15], "+ 050");
    EXPECT_EQ(frames[16], "+ 150");
    EXPECT_EQ(frames.back(), "+ 250");
}
