/*
 * Pins down the commander's skill rules as plain functions, with no scene or battle running: a
 * name gives a type, the type gives its clip, launch point and flight, and a context struct gives
 * the verdict on a press or an anger shot. The verdict tests start from a context that is allowed
 * to fire and change little at a time, so a refusal can be traced to the condition just changed.
 * Costs, mana and anger have their own rounding cases.
 */
#include "battle/commander/SkillRules.h"

#include <gtest/gtest.h>

using namespace battle;
using T = data::SkillTypeEnumData;

TEST(SkillRules, NamesGiveTypesWhateverTheBlanks) {
    // The name for no skill is a known name and gives T::None, whereas an unknown, partial or
    // empty name gives no value at all. Callers have to tell the two apart.
    struct Case {
        const char* name;
        std::optional<T> type;
    } cases[] = {
        {"라이온 리볼버", T::LionRevolver},
        {"라이온리볼버", T::LionRevolver},
        {" 이악물고 버티기 ", T::GritEndure},
        {"부대정지", T::UnitHalt},
        {"화염 방사기", T::Flamethrower},
        {"없음", T::None},
        {"라이온", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases)
        EXPECT_EQ(SkillTypeFromName(c.name), c.type) << c.name;
}

TEST(SkillRules, EveryTypeHasItsClipLaunchPointAndFlight) {
    EXPECT_EQ(SkillClipOf(T::LionRevolver).trigger, "skill00");
    EXPECT_EQ(SkillClipOf(T::Flamethrower).trigger, "skill12");
    EXPECT_EQ(SkillClipOf(T::UnitHalt).trigger, "");
    // Enduring has a clip that leaves other skills usable, unlike the Molotov's.
    EXPECT_FALSE(SkillClipOf(T::GritEndure).blocksSkills);
    EXPECT_TRUE(SkillClipOf(T::Molotov).blocksSkills);
    EXPECT_EQ(LaunchPointOf(T::PowerBlade), LaunchPoint::Sword);
    EXPECT_EQ(LaunchPointOf(T::PushKick), LaunchPoint::Kick);
    EXPECT_EQ(LaunchPointOf(T::GritEndure), LaunchPoint::Keep);
    EXPECT_FALSE(IsRangeSkill(T::PrecisionShot)); // passes through every enemy
    EXPECT_TRUE(IsRangeSkill(T::LionRevolver));   // ends at the first
    EXPECT_FLOAT_EQ(FlightOf(T::Molotov).dy, -0.3f);
    EXPECT_FLOAT_EQ(FlightOf(T::RocketBazooka).dy, -0.1f);
    EXPECT_FALSE(FlightOf(T::ThunderHammer).moves);
}

TEST(SkillRules, PressesAreJudgedInOrder) {
    // Only type, mana and cost are set here. The other fields keep their defaults, which must
    // describe a commander free to act, and the unchanged "ready" case proves that they do.
    PressContext ready;
    ready.type = T::LionRevolver;
    ready.mana = 10;
    ready.cost = 3;
    struct Case {
        const char* what;
        void (*change)(PressContext&);
        PressResult expected;
    } cases[] = {
        {"ready", [](PressContext&) {}, PressResult::Fire},
        {"clock ended", [](PressContext& p) { p.clockEnded = true; }, PressResult::Refused},
        {"battle over", [](PressContext& p) { p.battleOver = true; }, PressResult::Refused},
        {"dead", [](PressContext& p) { p.commanderHp = 0; }, PressResult::Refused},
        {"frozen", [](PressContext& p) { p.frozen = true; }, PressResult::Refused},
        {"other clip", [](PressContext& p) { p.canManaSkill = false; }, PressResult::Refused},
        {"anger clip", [](PressContext& p) { p.canPowerSkill = false; }, PressResult::Refused},
        {"empty slot", [](PressContext& p) { p.skillId = -1; }, PressResult::Refused},
        {"cooling", [](PressContext& p) { p.cooling = true; }, PressResult::Refused},
        {"2.5 of 3 mana", [](PressContext& p) { p.mana = 2.5f; }, PressResult::NoMana},
        {"3.7 of 3 mana", [](PressContext& p) { p.mana = 3.7f; }, PressResult::Fire},
        {"halt at 0.9", [](PressContext& p) { p.type = T::UnitHalt, p.mana = 0.9f, p.cost = 1; },
         PressResult::NoManaHeld},
        {"halt at 1 of 1", [](PressContext& p) { p.type = T::UnitHalt, p.mana = 1, p.cost = 1; },
         PressResult::Fire},
        {"endure cooling", [](PressContext& p) { p.type = T::GritEndure, p.cooling = true; },
         PressResult::Fire},
        {"endure short", [](PressContext& p) { p.type = T::GritEndure, p.mana = 1, p.cost = 2; },
         PressResult::NoMana},
        {"endure after end", [](PressContext& p) { p.type = T::GritEndure, p.clockEnded = true; },
         PressResult::Refused},
    };
    for (auto& c : cases) {
        // Each case changes a fresh copy, so a flag set by one can't leak into the next.
        PressContext p = ready;
        c.change(p);
        EXPECT_EQ(JudgeSkillPress(p), c.expected) << c.what;
    }
    // Whole points are paid and the fraction of the mana stays: 3.7 less 3 leaves 0.7. A cost of
    // 2.9 counts as 2, so 10 becomes 8.
    EXPECT_FLOAT_EQ(ManaAfterCast(3.7f, 3), 0.7f);
    EXPECT_FLOAT_EQ(ManaAfterCast(10, 2.9f), 8); // the fraction of a cost is never paid
}

TEST(SkillRules, ReleaseClearsOnlyItsOwnSkill) {
    // The first argument is the skill now in progress, the second the one whose button was let go;
    // the skill is cleared when they match.
    EXPECT_TRUE(ReleaseClearsSkill(T::GritEndure, T::GritEndure));
    EXPECT_TRUE(ReleaseClearsSkill(T::UnitHalt, T::UnitHalt));
    // A halt button released while the revolver clip runs leaves the revolver to fire.
    EXPECT_FALSE(ReleaseClearsSkill(T::LionRevolver, T::UnitHalt));
    EXPECT_FALSE(ReleaseClearsSkill(T::PowerBlade, T::GritEndure));
    EXPECT_FALSE(ReleaseClearsSkill(T::GritEndure, T::UnitHalt));
}

TEST(SkillRules, AngerChargesAndPicksALevel) {
    // A first value of 0 or less gives way to the second, cut to a whole number: 0 with 3.9 gives
    // 3, and -2 with 2 gives 2.
    EXPECT_EQ(AngerForKill(0, 3.9f), 3);
    EXPECT_EQ(AngerForKill(-2, 2), 2);
    EXPECT_EQ(AngerForKill(5, 2), 5);

    std::map<int, bool> only13{{1, true}, {2, false}, {3, true}};
    std::map<int, bool> all{{1, true}, {2, true}, {3, true}};
    // This one context is altered step by step, so the order of the lines below matters: a
    // blocking flag is put back before the next condition is tried. It points at the maps above,
    // which must outlive it.
    AngerContext a;
    a.maxAngerGagePerLv = 100;
    a.currentAngerLv = 2;
    a.upgradedAngerByLv = &all;
    // Level 2 is both charged and bought, so it fires itself, even though level 3 is bought too.
    EXPECT_EQ(AngerLevelToFire(a), 2);
    a.upgradedAngerByLv = &only13;
    EXPECT_EQ(AngerLevelToFire(a), 3); // the last level bought, in the map's order
    a.currentAngerLv = 0;
    EXPECT_EQ(AngerLevelToFire(a), std::nullopt);
    // Level 1 is charged and bought in only13, so the refusals that follow come from the clock,
    // the running clip and the zero gauge, not from a missing level.
    a.currentAngerLv = 1;
    a.clockEnded = true; // a dead commander fires nothing
    EXPECT_EQ(AngerLevelToFire(a), std::nullopt);
    a.clockEnded = false;
    a.canManaSkill = false;
    EXPECT_EQ(AngerLevelToFire(a), std::nullopt);
    a.canManaSkill = true;
    // With no gauge size per level nothing fires, even at a charged level.
    a.maxAngerGagePerLv = 0;
    EXPECT_EQ(AngerLevelToFire(a), std::nullopt);

    EXPECT_EQ(AngerShotKindOf(1).category, data::ProjectileCategoryEnumData::Normal);
    EXPECT_EQ(AngerShotKindOf(2).category, data::ProjectileCategoryEnumData::Bomb);
    EXPECT_FLOAT_EQ(AngerShotKindOf(2).knockBack, 0.1f);
    EXPECT_FLOAT_EQ(AngerShotKindOf(3).knockBack, 0);
    EXPECT_EQ(AngerTriggerOf(3), "powerSkill03");
    // A level past the third gives an empty trigger, not an error.
    EXPECT_EQ(AngerTriggerOf(4), "");
}
