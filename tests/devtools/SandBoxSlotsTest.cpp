/*
 * Checks how the sandbox bench fills its unit slots from the static data tables, carries edited
 * slots into the factory's spawn tables, and hands a slot's rows to a caller setting up a unit.
 * SetUp fills the tables and joins bench and factory before a test runs. The slot test then
 * depends on its order: fill, edit, refill, and only then read back.
 */
#include "battle/pools/ObjectGenerate.h"
#include "data/GlobalState.h"
#include "devtools/bench/BattleSandBoxManager.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "save/Settings.h"

#include <gtest/gtest.h>

namespace devtools {
namespace {

using data::GlobalState;

// Two groups of three allies and three enemies, every one with its level-1 rows; the second
// group's origin wears light armour.
class SandBoxSlots : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<data::UnitAllyMinionData> allies;
        std::vector<data::UnitAllyMinionStat_ATTData> att;
        std::vector<data::UnitAllyMinionStat_HPData> hp;
        for (int id = 0; id < 6; ++id) {
            data::UnitAllyMinionData row;
            row.ID = id;
            // Ids 0 to 2 share origin 0 and ids 3 to 5 share origin 3, which gives two ally slots
            // whose first units are 0 and 3.
            row.OriginID = id < 3 ? 0 : 3;
            row.PrfName = "ally" + std::to_string(id);
            row.ArmorTypeID = id == 3 ? 1 : 0;
            allies.push_back(row);
            att.push_back({});
            att.back().AllyMinionID = id;
            att.back().Lv = 1;
            // Damage and health are built from the id, so a value tells which row it came from:
            // unit 3 has damage 13 and health 103.
            att.back().MainProjDamage = 10 + id;
            hp.push_back({});
            hp.back().AllyMinionID = id;
            hp.back().Lv = 1;
            hp.back().HP = 100.f + static_cast<float>(id);
        }
        GlobalState::unitAllyMinionsDatas = allies;
        GlobalState::unitAllyMinionStat_ATTDatas = att;
        GlobalState::unitAllyMinionStat_HPDatas = hp;
        std::vector<data::UnitEnemyMinionData> enemies(3);
        std::vector<data::UnitEnemyMinionStatData> stats(3);
        for (int id = 0; id < 3; ++id) {
            enemies[id].ID = id;
            enemies[id].PrfName = "enemy" + std::to_string(id);
            stats[id].EnemyMinionID = id;
            stats[id].Level = 1;
            stats[id].Hp = 50.f * static_cast<float>(id + 1);
        }
        GlobalState::unitEnemyMinionDatas = enemies;
        GlobalState::unitEnemyMinionStatDatas = stats;
        auto& field = engine::World::Get().Create("BattleManager");
        factory = &field.Add<battle::ObjectGenerate>();
        bench = &engine::World::Get().Create("BattleSandBox").Add<BattleSandBoxManager>();
        // The forward tables checked below are the factory's, and the bench reaches them through
        // this pointer.
        bench->ug = factory;
    }

    battle::ObjectGenerate* factory = nullptr;
    BattleSandBoxManager* bench = nullptr;
};

TEST_F(SandBoxSlots, EditsOutliveARefillOfTheSpawnTablesAndEmptySlotsAreSkipped) {
    bench->SetCustomSlotUnit(true);
    // Ten slots are reported whatever the number of groups; those without a group hold -1.
    EXPECT_EQ(bench->AllySlotUnitIds(), (std::vector<int>{0, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
    ASSERT_EQ(bench->allyUnitSlots[1].stats.size(), 3u);
    EXPECT_FLOAT_EQ(bench->allyUnitSlots[1].stats[0].minionHpData.HP, 103);

    bench->allyUnitSlots[1].stats[0].minionHpData.HP = 999;
    // A selectedID of -1 empties the slot, so enemy 1 must drop out of the refilled spawn table
    // while 0 and 2 stay.
    bench->enemyUnitSlots[1].selectedID = -1;
    // Passing true filled the slots from the tables; false must keep them as edited, or the 999
    // would go back to 103.
    bench->SetCustomSlotUnit(false);
    EXPECT_FLOAT_EQ(bench->allyUnitSlots[1].stats[0].minionHpData.HP, 999);
    EXPECT_EQ(factory->allyForwardDict, (std::map<int, int>{{0, 0}, {3, 0}}));
    EXPECT_EQ(factory->enemyForwardDict, (std::map<int, int>{{0, 0}, {2, 0}}));

    data::UnitAllyMinionData unit;
    data::UnitAllyMinionStat_ATTData attack;
    data::UnitAllyMinionStat_HPData health;
    // The rows come from the slot, not from the data tables: health is the edited 999, while
    // damage is still 10 + 3.
    bench->InitAllyMinionStat(3, unit, attack, health);
    EXPECT_FLOAT_EQ(health.HP, 999);
    EXPECT_EQ(attack.MainProjDamage, 13);
    EXPECT_EQ(unit.ArmorTypeID, 1);
    EXPECT_EQ(unit.PrfName, "ally3");

    // Only a slot's own unit can be set up; a failed request leaves the caller's rows alone.
    health.HP = -1;
    EXPECT_THROW(bench->InitAllyMinionStat(4, unit, attack, health), engine::Error);
    EXPECT_FLOAT_EQ(health.HP, -1);
    data::UnitEnemyMinionData enemy;
    data::UnitEnemyMinionStatData stat;
    // Enemy 1 still has its table rows, but its slot was emptied above, so the request throws.
    EXPECT_THROW(bench->InitEnemyMinionStat(1, enemy, stat), engine::Error);
    bench->InitEnemyMinionStat(2, enemy, stat);
    EXPECT_FLOAT_EQ(stat.Hp, 150);
}

TEST_F(SandBoxSlots, LoadingKeepsThePlayersSettingsAndStandsInOnlyWithoutThem) {
    auto mine = std::make_shared<save::Settings>();
    GlobalState::settings = mine;
    bench->LoadAllyMinionFromGoogleSheet(0, 1);
    // Compares pointers: the same settings object must remain, not an equal copy.
    EXPECT_EQ(GlobalState::settings, mine);
    GlobalState::settings.reset();
    auto entry = bench->LoadEnemyMinionFromGoogleSheet(2, 1);
    EXPECT_NE(GlobalState::settings, nullptr);
    // Enemy 2 has 50 * (2 + 1) = 150 health in the table.
    EXPECT_FLOAT_EQ(entry.minionStat.HP, 150);
}

} // namespace
} // namespace devtools
