#include "devtools/bench/SandBoxRules.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

namespace devtools::sandbox {
namespace {

data::UnitAllyMinionData Unit(int id, int origin) {
    data::UnitAllyMinionData row;
    row.ID = id;
    row.OriginID = origin;
    return row;
}

// Ten groups of three: every slot holds its origin and the whole group, the last one included.
TEST(SandBoxRules, GroupsOfThreeFillTenSlots) {
    std::vector<data::UnitAllyMinionData> rows;
    for (int g = 0; g < 10; ++g)
        for (int k = 0; k < 3; ++k)
            rows.push_back(Unit(g * 3 + k, g * 3));
    auto groups = GroupUnits(rows, 10);
    ASSERT_EQ(groups.size(), 10u);
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(groups[g].origin, g * 3);
        EXPECT_EQ(groups[g].ids, (std::vector<int>{g * 3, g * 3 + 1, g * 3 + 2}));
    }
}

// Rows without an origin of their own (the airborne unit, say) join the group before them; a
// short table leaves the later slots without a group.
TEST(SandBoxRules, StrayRowsJoinTheOpenGroupAndShortTablesLeaveSlotsEmpty) {
    auto groups = GroupUnits({Unit(0, 0), Unit(1, 0), Unit(2, 2), Unit(3, -1)}, 10);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1].ids, (std::vector<int>{2, 3}));
    EXPECT_THROW(GroupUnits({Unit(0, 0), Unit(1, 1)}, 1), engine::Error);
    EXPECT_THROW(GroupUnits({Unit(1, 0), Unit(0, 0)}, 10), engine::Error);
}

TEST(SandBoxRules, PathsAfterRowZeroWithoutAKindAreLeftOut) {
    std::vector<data::UnitTrajectoryData> rows(4);
    for (int i = 0; i < 4; ++i)
        rows[i].ID = i;
    rows[1].Trajectory = static_cast<data::TrajectoryEnumData>(1);
    rows[3].Trajectory = static_cast<data::TrajectoryEnumData>(2);
    auto list = TrajectoryList(rows);
    ASSERT_EQ(list.size(), 3u);
    // Row 0 stays although it names no kind; row 2 is dropped, so row 3 moves up to position 2.
    EXPECT_EQ(list[0].ID, 0);
    EXPECT_EQ(list[1].ID, 1);
    EXPECT_EQ(list[2].ID, 3);
}

TEST(SandBoxRules, TheFirstRowOfALaneWinsOnEachSide) {
    auto row = [](data::GenRowEnumData lane, data::IFFTypeEnumData side, float y) {
        data::UnitGenRowData r;
        r.GenRow = lane;
        r.IFFType = side;
        r.Y = y;
        r.Z = y * 10;
        return r;
    };
    const auto a = data::IFFTypeEnumData::Ally, e = data::IFFTypeEnumData::Enemy;
    const auto one = static_cast<data::GenRowEnumData>(1), two = static_cast<data::GenRowEnumData>(2);
    auto lanes = LanesOf({row(one, a, -1), row(two, a, -2), row(one, a, -9), row(one, e, -3),
                          row(one, static_cast<data::IFFTypeEnumData>(7), -5)});
    ASSERT_EQ(lanes.ally.size(), 2u);
    EXPECT_FLOAT_EQ(lanes.ally[0].y, -1);
    EXPECT_FLOAT_EQ(lanes.ally[0].z, -10);
    ASSERT_EQ(lanes.enemy.size(), 1u);
    EXPECT_FLOAT_EQ(lanes.enemy[0].y, -3);
}

TEST(SandBoxRules, ArmourNamesGoThereAndBack) {
    struct Case {
        int id;
        const char* text;
        int back;
    };
    for (const Case& c :
         {Case{0, "없음", 0}, Case{1, "경장갑", 1}, Case{2, "중장갑", 2}, Case{7, "중장갑", 2}}) {
        EXPECT_EQ(ArmourText(c.id), c.text) << c.id;
        EXPECT_EQ(ArmourId(ArmourText(c.id)), c.back) << c.id;
    }
    EXPECT_EQ(ArmourId("plate"), 2);
}

} // namespace
} // namespace devtools::sandbox
