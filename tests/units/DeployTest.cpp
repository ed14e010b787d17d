/*
 * Presses a deploy button against the fake battle and checks what a press costs, what it starts
 * and when it is refused. The Deploy fixture loads a paid and a free unit, and Make sets the
 * slots, builds the button with the children it points at and runs one frame before the test calls
 * OnCallUnit. The outcome is read from the fake's food, population, spawned unit, log and sounds.
 */
#include "FakeBattle.h"

#include "units/deploy/AllyMinionBattleSlotManager.h"

using namespace units;
using namespace units::test;

namespace {

struct Deploy : UnitFixture {
    AllyMinionBattleSlotManager* button = nullptr;

    void SetUp() override {
        UnitFixture::SetUp();
        data::UnitAllyMinionData unit;
        unit.FP = 50.9f; // costs 50
        unit.RegenTime = 1;
        unit.AllyMinionCount = 2;
        data::UnitAllyMinionData freeUnit = unit;
        freeUnit.ID = 1;
        freeUnit.FP = 0;
        data::GlobalState::unitAllyMinionsDatas = std::vector<data::UnitAllyMinionData>{unit, freeUnit};
    }
    void Make(std::vector<DeploySlot> slots, int slotNum = 0) {
        // The slots are in place before the button is switched on, so it finds them however early
        // it asks for them.
        battle.slots = std::move(slots);
        auto& o = engine::World::Get().Create("btn");
        o.SetActive(false);
        for (const char* child : {"coolTime", "content", "FP"})
            engine::World::Get().Create(child, &o);
        engine::World::Get().Create("unit", o.Find("content"));
        engine::World::Get().Create("locked", o.Find("content"));
        engine::World::Get().Create("LOCKED", o.Find("FP"));
        button = &o.Add<AllyMinionBattleSlotManager>();
        button->slotNum = slotNum;
        button->coolTimeRoot = o.Find("coolTime");
        button->contentUnit = o.Find("content/unit");
        button->contentLocked = o.Find("content/locked");
        button->fpLocked = o.Find("FP/LOCKED");
        o.SetActive(true);
        Frames(1);
    }
};

} // namespace

TEST_F(Deploy, PressPaysFoodAndPopulationThenCoolsDown) {
    battle.fp = 50;
    // The unit counts for 2, so a cap of 3 leaves one place after the press. That is too few for
    // another deploy, which the button shows as a full population.
    battle.cap = 3;
    Make({{0, false}});
    EXPECT_EQ(button->FP, 50);
    button->OnCallUnit(0);
    EXPECT_EQ(battle.spawned, 0);
    EXPECT_FLOAT_EQ(battle.fp, 0);
    EXPECT_EQ(battle.population, 2);
    EXPECT_EQ(battle.Count("called 0"), 1);
    EXPECT_EQ(battle.Count("commander idle"), 1);
    EXPECT_EQ(battle.sounds, std::vector<int>{15});
    EXPECT_TRUE(button->coolTimeRoot->ActiveSelf());
    EXPECT_TRUE(button->coolShowsError); // this deploy filled the population

    // Food and room are made plentiful first, so that the cool time alone can refuse the next
    // press.
    battle.cap = 10;
    battle.fp = 500;
    battle.spawned = -1;
    button->OnCallUnit(0); // still cooling
    EXPECT_EQ(battle.spawned, -1);
    // The regeneration time of 1 s is 50 frames of 0.02 s; 60 leaves a margin.
    Frames(60);
    EXPECT_FALSE(button->coolTimeRoot->ActiveSelf());
    EXPECT_EQ(button->coolTimer, 0);
    button->OnCallUnit(0);
    EXPECT_EQ(battle.spawned, 0);
}

TEST_F(Deploy, RefusalsSpendNothing) {
    struct Case {
        const char* why;
        float fp;
        int population;
        BattleTimeState clock;
        int index;
        bool lock;
    } cases[] = {
        {"short of food", 49, 0, BattleTimeState::Running, 0, false},
        {"population full", 100, 9, BattleTimeState::Running, 0, false},
        {"battle over", 100, 0, BattleTimeState::End, 0, false},
        {"index out of range", 100, 0, BattleTimeState::Running, 3, false},
        {"locked slot", 100, 0, BattleTimeState::Running, 0, true},
    };
    // Each case resets the fake and makes a new button, so no cool time or spending carries over.
    // Food of 49 is one short of the cost of 50, and a population of 9 plus 2 exceeds the cap of
    // 10.
    for (auto& c : cases) {
        battle.fp = c.fp;
        battle.population = c.population;
        battle.clock = c.clock;
        battle.spawned = -1;
        battle.log.clear();
        Make({{0, c.lock}});
        button->OnCallUnit(c.index);
        EXPECT_EQ(battle.spawned, -1) << c.why;
        EXPECT_FLOAT_EQ(battle.fp, c.fp) << c.why;
        EXPECT_EQ(battle.population, c.population) << c.why;
        EXPECT_TRUE(battle.sounds.empty()) << c.why;
    }
    EXPECT_EQ(battle.Count("population alert"), 0); // the last cases never reached the population
}

TEST_F(Deploy, FreeUnitWithNoFoodAndLockedLook) {
    battle.fp = 0;
    Make({{1, false}});
    // With nothing to pay, the gauge is full even at zero food.
    EXPECT_FLOAT_EQ(button->fpFill, 1);
    button->OnCallUnit(0);
    EXPECT_EQ(battle.spawned, 1);
    EXPECT_FLOAT_EQ(battle.fp, 0);

    Make({{1, false}}, 4); // beyond the save slot's slots: locked
    EXPECT_TRUE(button->isLock);
    EXPECT_TRUE(button->fpLocked->ActiveSelf());
    // The lock outweighs the price: the same free unit showed a full gauge above.
    EXPECT_FLOAT_EQ(button->fpFill, 0);
}
