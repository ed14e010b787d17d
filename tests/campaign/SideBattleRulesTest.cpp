// Rules of the artillery duel, the raid and the food fight that need no scene.
#include "campaign/duel/DuelRules.h"
#include "campaign/foodfight/FoodFightRules.h"
#include "campaign/raid/RaidRules.h"

#include <gtest/gtest.h>

using namespace campaign;

TEST(DuelLayout, ReadsRowByRowAndIgnoresValuesPastTheHundredth) {
    // Cells are stored row after row, ten to a row, so index 37 is row 3, column 7.
    std::vector<int> map(105, 0);
    map[0] = 5;
    map[37] = 3; // row 3, column 7
    map[99] = 2;
    map[100] = 4; // past the grid: ignored
    auto layout = duel::ReadLayout(map);
    EXPECT_EQ(layout.cells[0][0], 5);
    EXPECT_EQ(layout.cells[3][7], 3);
    EXPECT_EQ(layout.cells[9][9], 2);
    // Counts the non-zero cells inside the grid: indexes 0, 37 and 99. The value at index 100 adds
    // nothing.
    EXPECT_EQ(layout.fleetCells, 3);
    EXPECT_EQ(duel::ReadLayout({1, 2}).cells[5][5], 0); // a short layout leaves open water
}

TEST(DuelGrid, CellCentresAndButtonNames) {
    struct Case {
        int row, col;
        float x, y;
    } cases[] = {{0, 0, -234, 234}, {9, 9, 234, -234}, {3, 7, 130, 78}};
    // The grid is centred on the origin with y pointing up. With cells of 52, column 7 gives -260
    // + 26 + 7 * 52 = 130 and row 3 gives 234 - 3 * 52 = 78.
    for (auto& c : cases) {
        auto p = duel::CellCentre(52, c.row, c.col);
        EXPECT_EQ(p.x, c.x) << c.row << "," << c.col;
        EXPECT_EQ(p.y, c.y) << c.row << "," << c.col;
    }
    // The half cell is 51 / 2 = 25 in whole numbers; a floating-point half would give -229.5
    // instead of -230.
    EXPECT_EQ(duel::CellCentre(51, 0, 0).x, -255 + 25); // whole-number halves

    auto cell = duel::ParseCellName("btn_3_7");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->first, 3);
    EXPECT_EQ(cell->second, 7);
    // One case for each way to fail: a missing column, a row that is no number, a wrong prefix, a
    // trailing separator and an empty name.
    for (const char* bad : {"btn_3", "btn_x_1", "cell_1_2", "btn_1_2_", ""})
        EXPECT_FALSE(duel::ParseCellName(bad)) << bad;
}

TEST(DuelShot, TheBlockCoversNineCellsInFiringOrder) {
    EXPECT_EQ(duel::ShotOffsets(false).size(), 1u);
    auto& block = duel::ShotOffsets(true);
    // Stops the test on a wrong size, since the lines below index up to 8.
    ASSERT_EQ(block.size(), 9u);
    EXPECT_EQ(block[0], (std::pair{0, 0}));
    EXPECT_EQ(block[1], (std::pair{1, -1}));
    EXPECT_EQ(block[8], (std::pair{-1, 1}));
}

TEST(DuelFleet, IconsSinkInListOrderWhicheverShipWasHit) {
    // A ship's kind is also the number of hits it takes. Hits are counted per kind and not per
    // ship, so the test only passes the cell value.
    duel::FleetCount fleet;
    // Kind 2: the first icon on the second hit, the second on the fourth.
    EXPECT_FALSE(fleet.Hit(2).sunkIconIndex);
    EXPECT_EQ(fleet.Hit(2).sunkIconIndex, 0);
    EXPECT_FALSE(fleet.Hit(2).sunkIconIndex);
    EXPECT_EQ(fleet.Hit(2).sunkIconIndex, 1);
    // A fifth value-2 cell finds no counter left and sinks nothing more.
    auto extra = fleet.Hit(2);
    EXPECT_FALSE(extra.counted);
    EXPECT_FALSE(extra.sunkIconIndex);
    EXPECT_EQ(fleet.Remaining(2), 0);

    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(fleet.Hit(3).sunkIconIndex);
    // Icon indexes start again at 0 for each kind.
    EXPECT_EQ(fleet.Hit(3).sunkIconIndex, 0);
    for (int i = 0; i < 2; ++i)
        fleet.Hit(3);
    EXPECT_EQ(fleet.Remaining(3), 1);
    EXPECT_EQ(fleet.Hit(3).sunkIconIndex, 1);
    for (int i = 0; i < 3; ++i)
        fleet.Hit(4);
    EXPECT_EQ(fleet.Hit(4).sunkIconIndex, 0);
    EXPECT_FALSE(fleet.Cleared());
    for (int i = 0; i < 4; ++i)
        fleet.Hit(5);
    EXPECT_EQ(fleet.Hit(5).sunkIconIndex, 0);
    // The fleet is cleared after 4 + 6 + 4 + 5 = 19 counted hits; the uncounted fifth hit on kind
    // 2 does not bring this closer.
    EXPECT_TRUE(fleet.Cleared());
}

TEST(DuelEnemyAndGold, ShellDrawAndWinTiers) {
    EXPECT_FALSE(duel::EnemyShellHits(0, 0));     // accuracy 0 never hits
    EXPECT_TRUE(duel::EnemyShellHits(0.999f, 1)); // accuracy 1 hits on all but an exact 1
    EXPECT_FALSE(duel::EnemyShellHits(1, 1));
    // The draw must be strictly below the accuracy, so an equal value misses.
    EXPECT_FALSE(duel::EnemyShellHits(0.2f, 0.2f));
    EXPECT_EQ(duel::WinGold(0, 300, 150, 75), 300);
    EXPECT_EQ(duel::WinGold(1, 300, 150, 75), 150);
    EXPECT_EQ(duel::WinGold(2, 300, 150, 75), 75);
    // From the third tier on the gold stays the same, so 7 pays like 2.
    EXPECT_EQ(duel::WinGold(7, 300, 150, 75), 75);
}

namespace {
data::StageStageData Stage(int id, data::StageTypeEnumData type, int chapter = 2,
                           data::DifficultyEnumData d = data::DifficultyEnumData::Normal) {
    data::StageStageData row{};
    row.ID = id;
    row.StageType = type;
    row.Chapter = chapter;
    row.Difficulty = d;
    return row;
}
} // namespace

TEST(RaidPlacement, LandsOnABattleStageUpToTheLastCleared) {
    using T = data::StageTypeEnumData;
    // IDs match the indexes; only 0, 2 and 4 are battle stages.
    std::vector<data::StageStageData> stages{Stage(0, T::Battle), Stage(1, T::FireFight), Stage(2, T::Battle),
                                             Stage(3, T::FoodFight), Stage(4, T::Battle)};
    // The draw passed in is empty, so this result and the next must come about without drawing.
    EXPECT_EQ(raid::PlaceRaidStage(4, false, 2, stages, {}), 4); // a stored raid stays
    EXPECT_EQ(raid::PlaceRaidStage(-1, false, 2, stages, {}), -1);
    // The draw is repeated until it names a battle stage; side stages are skipped.
    std::vector<int> draws{3, 1, 2};
    // Stage 3 and stage 1 are side stages and get rejected; the third draw, 2, is the first
    // battle.
    size_t next = 0;
    int asked = -1;
    auto draw = [&](int lo, int hi) {
        asked = hi;
        EXPECT_EQ(lo, 0);
        return draws[next++];
    };
    EXPECT_EQ(raid::PlaceRaidStage(-1, true, 3, stages, draw), 2);
    EXPECT_EQ(asked, 3);
    // Nothing is cleared yet, so the last cleared stage is -1. This draw returns its upper bound,
    // yet the raid must still land on stage 0.
    EXPECT_EQ(raid::PlaceRaidStage(-1, true, -1, stages, [](int, int hi) { return hi; }), 0);
}

TEST(RaidMarks, ArrowAlarmOnlyForAnotherChapterOfTheShownDifficulty) {
    using D = data::DifficultyEnumData;
    auto ch2 = Stage(0, data::StageTypeEnumData::Battle, 2, D::Normal);
    EXPECT_EQ(raid::AlarmFor(ch2, D::Normal, 4), raid::RaidAlarm::Prev);
    EXPECT_EQ(raid::AlarmFor(ch2, D::Normal, 1), raid::RaidAlarm::Next);
    EXPECT_EQ(raid::AlarmFor(ch2, D::Normal, 2), raid::RaidAlarm::None);
    // The chapter differs, but the map shows another difficulty, so neither arrow lights up.
    EXPECT_EQ(raid::AlarmFor(ch2, D::Hard, 4), raid::RaidAlarm::None);
}

TEST(RaidFight, WinChanceAndDraw) {
    // The argument is the chance of losing; the text shows its complement, 1 - 0.2 = 80%.
    EXPECT_EQ(raid::WinPercentText(0.2f), "80%");
    EXPECT_EQ(raid::WinPercentText(0.5f), "50%");
    EXPECT_TRUE(raid::BandWins(0.8f, 0.2f)); // exactly the win chance wins
    EXPECT_FALSE(raid::BandWins(0.81f, 0.2f));
}

TEST(RaidLoot, RangesAndTheDrawThatNeverGivesEntryZeroForZero) {
    // Each cell is an item ID and a percent. The ranges are running totals: 40, 70, 90, 100.
    auto ranges = raid::RewardRanges({"11/40", "12/30", "13/20", "14/10"});
    ASSERT_EQ(ranges.size(), 4u);
    EXPECT_EQ(ranges[0].id, 11);
    EXPECT_FLOAT_EQ(ranges[1].range, 70);
    EXPECT_FLOAT_EQ(ranges[3].range, 100);
    struct Case {
        // A roll belongs to the first entry whose range lies above it: 39 gives entry 0 and 40
        // gives entry 1. Roll 0 is the exception and gives entry 1, so entry 0 wins on 39 rolls of
        // 100, not 40.
        int r, entry;
    } cases[] = {{0, 1}, {1, 0}, {39, 0}, {40, 1}, {69, 1}, {70, 2}, {89, 2}, {90, 3}, {99, 3}};
    for (auto& c : cases)
        EXPECT_EQ(raid::DrawRewardEntry(c.r, ranges), c.entry) << "roll " << c.r;
}

TEST(FoodFightDraw, FirstRangeAboveTheRollElseTheLast) {
    using foodfight::RewardRange;
    std::vector<RewardRange> full{{1, 50}, {2, 80}, {3, 100}};
    // The result is the item ID, not the index. A roll of 50 is not below the first range of 50,
    // so it moves on to item 2.
    EXPECT_EQ(foodfight::DrawItem(0, full), 1);
    EXPECT_EQ(foodfight::DrawItem(50, full), 2);
    EXPECT_EQ(foodfight::DrawItem(99, full), 3);
    std::vector<RewardRange> shortList{{1, 30}, {2, 60}};
    EXPECT_EQ(foodfight::DrawItem(75, shortList), 2); // above every range
    // With an empty list there is no last entry to fall back on, so the draw throws.
    EXPECT_THROW(foodfight::DrawItem(10, {}), std::exception);
}
