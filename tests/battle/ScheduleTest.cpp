/*
 * Exercises the "id/number" cells that feed enemy waves and rewards: parsing one cell, expanding
 * weights into a list to draw from, and adding percentages into ranges that a roll is matched
 * against. Tests that draw at random seed the engine's generator first and then judge shares or
 * membership in a set, so they don't depend on the exact sequence drawn.
 */
#include "battle/rewards/RewardTable.h"
#include "battle/spawn/SpawnSchedule.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using battle::RewardTable;
using battle::SpawnSchedule;

TEST(SpawnSchedule, WavesDrawByWeight) {
    auto lists = SpawnSchedule::BuildWaveLists({"3/2", "5/1", "7/0"});
    EXPECT_EQ(lists.only, (std::vector<int>{3, 5, 7}));
    // A weight becomes that many copies of its id: 3/2 gives two 3s, 5/1 one 5 and 7/0 none,
    // though 7 still appears in the plain id list.
    EXPECT_EQ(lists.release, (std::vector<int>{3, 3, 5}));
    engine::Random::Seed(7);
    std::map<int, int> hits;
    for (int i = 0; i < 3000; ++i)
        ++hits[*SpawnSchedule::Draw(lists.release)];
    // Two of the three entries are a 3. Over 3000 draws the share's standard deviation is about
    // 0.009, so 0.03 leaves room for more than three of them.
    EXPECT_NEAR(hits[3] / 3000.0, 2.0 / 3, 0.03);
    EXPECT_EQ(hits.count(7), 0u);
    EXPECT_FALSE(SpawnSchedule::Draw({}).has_value());
}

TEST(SpawnSchedule, BadCellsAreDataErrors) {
    for (const char* cell : {"3", "a/2", "3/x", "/2", "3.5/2"})
        EXPECT_THROW(SpawnSchedule::ParseEntry(cell), engine::Error) << cell;
    EXPECT_EQ(SpawnSchedule::ParseEntry("7/30").value, 30);
    // Required times may fall between seconds; a wave's weight may not.
    EXPECT_FLOAT_EQ(SpawnSchedule::ParseEntry("7/12.5").value, 12.5f);
    EXPECT_EQ(SpawnSchedule::ParseEntry(" 7 /30").id, 7);
    EXPECT_THROW(SpawnSchedule::BuildWaveLists({"3/1.5"}), engine::Error);
    EXPECT_TRUE(SpawnSchedule::IsBlank(" "));
}

TEST(SpawnSchedule, TransportersTakeDistinctSortedGridTimes) {
    engine::Random::Seed(3);
    for (int run = 0; run < 50; ++run) {
        auto times = SpawnSchedule::TransporterTimes(2, 4, 45);
        ASSERT_EQ(times.size(), 2u);
        EXPECT_LT(times[0], times[1]);
        for (float t : times)
            EXPECT_TRUE(std::set<float>({45, 90, 135, 180}).count(t)) << t;
    }
    // Asking for as many times as there are slots leaves no choice, so the result is exact
    // whatever the seed.
    EXPECT_EQ(SpawnSchedule::TransporterTimes(4, 4, 10), (std::vector<float>{10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(SpawnSchedule::ConvoyFill(45, 90), 0.5f);
}

TEST(RewardTable, CumulativeRangesPickByRoll) {
    auto table = RewardTable::Build({"12/40", "15/30", "18/20", "21/10"});
    ASSERT_EQ(table.size(), 4u);
    // Ranges are running totals, here 40, 70, 90 and 100.
    EXPECT_EQ(table[3].range, 100);
    struct Case {
        float roll;
        int item;
    };
    // A range's upper bound belongs to the next item: 39 still gives 12, while 40 gives 15.
    for (Case c : {Case{0, 12}, Case{39, 12}, Case{40, 15}, Case{69, 15}, Case{70, 18}, Case{89, 18},
                   Case{90, 21}, Case{99, 21}})
        EXPECT_EQ(RewardTable::ItemForRoll(table, c.roll), c.item) << c.roll;
    // Short of 100: everything past the last range falls to the last item.
    auto shortTable = RewardTable::Build({"1/40", "2/30", "3/20"});
    EXPECT_EQ(RewardTable::ItemForRoll(shortTable, 95), 3);
    EXPECT_EQ(RewardTable::ItemForRoll({}, 5), -1);
    EXPECT_THROW(RewardTable::Build({"12"}), engine::Error);
}
