// The battle prototype's arithmetic: shot damage by armour and shot type, the food step and the
// rage levels.
#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "prototype/BulletDefault.h"
#include "prototype/GageCont.h"
#include "prototype/ManagerEnemyDefault.h"
#include "prototype/Register.h"

#include <gtest/gtest.h>

using prototype::BulletDefault;
using prototype::GageCont;
using prototype::ManagerEnemyDefault;

TEST(PrototypeRules, DamageByArmourAndShotType) {
    engine::Random::Seed(7);
    BulletDefault shot;
    shot.BulletDamage = 10.7f;
    struct Case {
        bool armoured;
        int type;
        float low, high;
    };
    // w is the whole part of the damage (10); the ranges are the written factors of w.
    for (auto c : {Case{false, 0, 9, 11}, Case{true, 0, 4, 5}, Case{true, 1, 11, 13}, Case{false, 1, 16, 21},
                   Case{false, 7, 10.7f, 10.7f}}) {
        shot.typeSet = c.type;
        for (int i = 0; i < 200; ++i) {
            float d = ManagerEnemyDefault::Damage(c.armoured, shot, true);
            ASSERT_GE(d, c.low) << c.armoured << " " << c.type;
            ASSERT_LE(d, c.high) << c.armoured << " " << c.type;
        }
    }
    // A shot not tagged as a bullet does its plain damage whatever the armour.
    shot.typeSet = 0;
    EXPECT_FLOAT_EQ(ManagerEnemyDefault::Damage(true, shot, false), 10.7f);
}

TEST(PrototypeRules, FoodStopsOneStepPastItsMaximumAndRageLevelsUp) {
    prototype::RegisterPrototypeComponents();
    auto& o = engine::World::Get().Create("gauges");
    auto& g = o.Add<GageCont>();
    g.foodAdd = 5;
    g.foodMax = 100;
    g.foodCurent = 98;
    g.Update();
    EXPECT_FLOAT_EQ(g.foodCurent, 103);
    g.Update();
    EXPECT_FLOAT_EQ(g.foodCurent, 103);

    g.rageCharge();
    EXPECT_EQ(g.rageLevel, 0);
    g.rageCharge();
    EXPECT_EQ(g.rageLevel, 1);
    EXPECT_FLOAT_EQ(g.rageMax, 50);
    g.rageCharge();
    EXPECT_EQ(g.rageLevel, 2);
    engine::World::Get().Clear();
}
