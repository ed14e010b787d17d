// The battle prototype's arithmetic: shot damage by armour and shot type, the food step and the
// rage levels.
#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "prototype/BulletDefault.h"
#include "prototype/BulletEnermy.h"
#include "prototype/GageCont.h"
#include "prototype/ManagerEnemyDefault.h"
#include "prototype/Register.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using prototype::BulletDefault;
using prototype::BulletEnermy;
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

namespace {

// The lowest and highest starting damage of many scattered shots set to 10.
template <class Shot> std::pair<float, float> ScatterRange(float Shot::*damage, int Shot::*flight) {
    float low = 1e9f, high = 0;
    for (int i = 0; i < 200; ++i) {
        auto& shot = engine::World::Get().Create("shot").Add<Shot>();
        shot.*damage = 10;
        shot.*flight = 3;
        shot.Start();
        low = std::min(low, shot.*damage);
        high = std::max(high, shot.*damage);
    }
    return {low, high};
}

} // namespace

// A scattered shot of either side starts with its damage anywhere within half of it either way;
// the other flights keep the damage they were given.
TEST(PrototypeRules, ScatteredShotsOfBothSidesVaryTheirDamage) {
    prototype::RegisterPrototypeComponents();
    engine::Random::Seed(11);
    for (auto [low, high] : {ScatterRange(&BulletDefault::BulletDamage, &BulletDefault::traceSet),
                             ScatterRange(&BulletEnermy::EBulletDamage, &BulletEnermy::EtraceSet)}) {
        EXPECT_GE(low, 5);
        EXPECT_LE(high, 15);
        EXPECT_LT(low, 7); // spread over the range, not stuck at one end
        EXPECT_GT(high, 13);
    }
    auto& straight = engine::World::Get().Create("straight").Add<BulletEnermy>();
    straight.EBulletDamage = 10;
    straight.Start();
    EXPECT_FLOAT_EQ(straight.EBulletDamage, 10);
    engine::World::Get().Clear();
}
