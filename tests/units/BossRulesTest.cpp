/*
 * Checks the boss rules as plain functions, covering phase choice, skill draw, fire sounds, damage
 * spread, arcs and bounces. No battle, table or frame is needed, since inputs are passed straight
 * in and the returned values compared.
 */
#include "units/boss/BossRules.h"

#include <gtest/gtest.h>

using namespace units::boss;

TEST(BossRules, PhaseFollowsHitPointsAndTheLastNeedsNoTest) {
    const std::vector<float> triggers{1000, 500, 0};
    struct Case {
        float hp;
        int phase;
    };
    // A phase lasts down to and including its trigger: 500 is still phase 1, 499 is phase 2. Below
    // the last trigger the last phase simply stays, and an empty list gives -1.
    for (Case c : {Case{1000, 0}, Case{999, 1}, Case{500, 1}, Case{499, 2}, Case{-20, 2}})
        EXPECT_EQ(ChoosePhase(c.hp, triggers), c.phase) << c.hp;
    EXPECT_EQ(ChoosePhase(10, {}), -1);
}

TEST(BossRules, SkillLotsAreRunningTotalsAndRollsPickTheFirstThatReaches) {
    auto lots = BuildSkillLots({"3/30", "4/70"});
    ASSERT_EQ(lots.size(), 2u);
    EXPECT_FLOAT_EQ(lots[1].range, 100);
    struct Case {
        int roll, skill;
    };
    for (Case c : {Case{1, 3}, Case{30, 3}, Case{31, 4}, Case{100, 4}})
        EXPECT_EQ(DrawSkill(lots, c.roll), c.skill);
    EXPECT_EQ(DrawSkill(BuildSkillLots({"7/100"}), 0), 7); // a lone skill is never rolled
    // The totals here are 20 and 50, so a roll of 80 reaches neither and no skill is drawn.
    EXPECT_EQ(DrawSkill(BuildSkillLots({"1/20", "2/30"}), 80), -1);
}

TEST(BossRules, FireSoundsByBossAndTrigger) {
    using K = data::SFXKeyEnumData;
    EXPECT_EQ(FireSound(0, "Attack3"), K::EhrhardtMGSpray);
    EXPECT_EQ(FireSound(6, "Attack1"), K::FlyingBoatRocketFire);
    EXPECT_EQ(FireSound(6, "Attack2"), K::FlyingBoatCannonFire);
    EXPECT_EQ(FireSound(8, "Attack4"), K::LandCruiserMGFire);
    EXPECT_EQ(FireSound(3, "Attack3"), K::OK);
    EXPECT_EQ(FireSound(9, "Idle"), K::OK);
    EXPECT_EQ(FireSound(10, "Attack1"), K::OK);
}

TEST(BossRules, DamageSpreadArcAndBounces) {
    EXPECT_FLOAT_EQ(DamageSpread(100), 30);
    EXPECT_FLOAT_EQ(DamageSpread(-5), 0);
    auto arc = BossArc({5, 2, 1}, {0, -1.5f, 3}, 0, 3, 4);
    EXPECT_FLOAT_EQ(arc.p4.y, -1.7f);
    EXPECT_FLOAT_EQ(arc.p3.y, 5);
    EXPECT_FLOAT_EQ(arc.p3.z, 4);
    EXPECT_FLOAT_EQ(arc.p4.z, 1);
    auto end = units::trajectory::MakeArc(arc, 1.5f);
    EXPECT_FLOAT_EQ(end.x, 0);
    EXPECT_TRUE(Landed(end, arc.p4, -1.5f));
    EXPECT_FALSE(Landed({1, -1.7f, 0}, arc.p4, -1.5f));
    // Bounce 0 gives height 0 instead of a division by zero; bounces 1 and 2 divide by 0.7 and
    // 1.4.
    EXPECT_FLOAT_EQ(BounceHeight(2, 0), 0);
    EXPECT_FLOAT_EQ(BounceHeight(2, 1), 2 / 0.7f);
    EXPECT_FLOAT_EQ(BounceHeight(2, 2), 2 / 1.4f);
}
