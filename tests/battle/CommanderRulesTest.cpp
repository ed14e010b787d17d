#include "battle/commander/CommanderRules.h"

#include <gtest/gtest.h>

using namespace battle;

TEST(CommanderRules, FinalStatesNeverChange) {
    using S = BattleState;
    for (S final : {S::Die, S::Timeout, S::Victory})
        for (S req : {S::Walk, S::Attack, S::Idle, S::Die, S::Victory})
            EXPECT_EQ(NextCommanderState(final, req), final);
    EXPECT_EQ(NextCommanderState(S::Idle, S::Attack), S::Attack);
    EXPECT_EQ(NextCommanderState(S::Attack, S::Victory), S::Victory);
}

TEST(CommanderRules, ShotHits) {
    struct Case {
        float hp, damage;
        bool enduring;
        float defence;
        float hpLeft;
        int taken;
    } cases[] = {
        {100, 12.9f, false, 0, 88, 12},   // floored
        {12, 12.5f, false, 0, 0, 12},     // exactly 0
        {11.5f, 12, false, 0, -0.5f, 12}, // -0.5 stays
        {10, 12, false, 0, 0, 12},        // -2 becomes 0
        {100, 21, true, 0.5f, 90, 10},    // grit endure halves, then floors
        {100, 21, false, 0.5f, 79, 21},   // the defence only counts while enduring
    };
    for (auto& c : cases) {
        auto r = ShotHit(c.hp, c.damage, c.enduring, c.defence);
        EXPECT_FLOAT_EQ(r.hp, c.hpLeft) << c.hp << " " << c.damage;
        EXPECT_EQ(r.damage, c.taken);
    }
    auto s = SplashHit(5, 10, 0.75f);
    EXPECT_EQ(s.damage, 7);
    EXPECT_FLOAT_EQ(s.hp, -2); // splash has no floor at 0
}

TEST(CommanderRules, Regeneration) {
    EXPECT_EQ(RegenAmount(95, 100, 7), 5);
    EXPECT_EQ(RegenAmount(50, 100, 7.5f), 7);
    EXPECT_EQ(RegenAmount(100, 100, 7), 0);
    EXPECT_EQ(RegenAmount(99.5f, 100.7f, 3), 1);
}

TEST(CommanderRules, CasingsNeverRepeat) {
    EXPECT_EQ(NextCasingIndex(1, 1, 3), 2);
    EXPECT_EQ(NextCasingIndex(2, 2, 3), 0);
    EXPECT_EQ(NextCasingIndex(0, 1, 3), 0);
    EXPECT_EQ(NextCasingIndex(0, 0, 1), 0);
    EXPECT_EQ(NextCasingIndex(0, -1, 0), -1);
}
