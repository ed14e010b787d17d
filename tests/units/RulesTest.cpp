#include "units/common/DamageRules.h"
#include "units/deploy/DeployRules.h"

#include <gtest/gtest.h>

using namespace units;
using data::ProjectileCategoryEnumData;

namespace {

data::UnitArmorTypeData Armour(float normal, float bomb, float splash, float knock) {
    data::UnitArmorTypeData a;
    a.DamageByNormalRate = normal;
    a.DamageByBombRate = bomb;
    a.DamageBySplashRate = splash;
    a.KnockBackRate = knock;
    return a;
}

FloatDraw Fixed(float pick) {
    // Picks the point `pick` of the way from a to b, and records the range asked for.
    return [pick](float a, float b) { return a + (b - a) * pick; };
}

} // namespace

TEST(DamageRules, ArmourRateByCategoryAndFloor) {
    auto heavy = Armour(0.5f, 2.0f, 0.25f, 0.1f);
    struct Case {
        ProjectileCategoryEnumData category;
        float damage;
        float taken;
    } cases[] = {
        {ProjectileCategoryEnumData::None, 10, 5},      {ProjectileCategoryEnumData::Normal, 10, 5},
        {ProjectileCategoryEnumData::Splash, 10, 5},    {ProjectileCategoryEnumData::Bomb, 10, 20},
        {ProjectileCategoryEnumData::Normal, 9.98f, 4}, // 4.99 takes 4
        {ProjectileCategoryEnumData::Bomb, -1.2f, -3},  // floor goes toward minus infinity
    };
    for (auto& c : cases)
        EXPECT_EQ(rules::ShotDamage(heavy, c.category, c.damage), c.taken)
            << static_cast<int>(c.category) << " " << c.damage;
    EXPECT_EQ(rules::SplashDamage(heavy, 30), 7);
    EXPECT_EQ(rules::SplashDamage(Armour(1, 1, 0.5f, 1), 30), 15);
}

TEST(DamageRules, KnockBackPushesEachSideHome) {
    auto a = Armour(1, 1, 1, 0.5f);
    EXPECT_FLOAT_EQ(rules::KnockBack(a, 2, true), 1);
    EXPECT_FLOAT_EQ(rules::KnockBack(a, 2, false), -1);
}

TEST(DamageRules, SpreadOfAllyAndEnemyShots) {
    // Ends of the draw: ally [-dev, dev], enemy [-dev, dev + 1]; dev = 30 % of a positive base.
    EXPECT_FLOAT_EQ(rules::AllyShotDamage(100, Fixed(0)), 70);
    EXPECT_FLOAT_EQ(rules::AllyShotDamage(100, Fixed(1)), 130);
    EXPECT_FLOAT_EQ(rules::EnemyShotDamage(100, Fixed(0)), 70);
    EXPECT_FLOAT_EQ(rules::EnemyShotDamage(100, Fixed(1)), 131);
    // A base of 0 or below has no deviation: allies keep it, enemies still draw up to one above.
    EXPECT_FLOAT_EQ(rules::AllyShotDamage(0, Fixed(1)), 0);
    EXPECT_FLOAT_EQ(rules::AllyShotDamage(-5, Fixed(0)), -5);
    EXPECT_FLOAT_EQ(rules::EnemyShotDamage(0, Fixed(1)), 1);
    EXPECT_FLOAT_EQ(rules::EnemyShotDamage(0, Fixed(0)), 0);
}

TEST(DamageRules, DebuffTicksWanderFromThePreviousTick) {
    // Each tick deviates around the last one, not around the shot's damage.
    float tick = 10;
    tick = rules::NextDebuffTick(tick, 0.5f, Fixed(1)); // 10 + 5
    EXPECT_FLOAT_EQ(tick, 15);
    tick = rules::NextDebuffTick(tick, 0.5f, Fixed(1)); // 15 + 7.5
    EXPECT_FLOAT_EQ(tick, 22.5f);
    EXPECT_FLOAT_EQ(rules::NextDebuffTick(10, 0, Fixed(1)), 10); // no deviance: exact
}

TEST(DamageRules, ExtraSkillHealsAndNames) {
    EXPECT_EQ(rules::EffectiveExtraSkill(2, 3), 2);
    EXPECT_EQ(rules::EffectiveExtraSkill(0, 3), 3);
    EXPECT_EQ(rules::EffectiveExtraSkill(-1, 0), 0);
    EXPECT_TRUE(rules::HealFits("없음", HealKind::Medic));
    EXPECT_FALSE(rules::HealFits("없음", HealKind::Mechanic));
    EXPECT_TRUE(rules::HealFits("경장갑", HealKind::Mechanic));
    EXPECT_TRUE(rules::HealFits("중장갑", HealKind::Mechanic));
    EXPECT_FALSE(rules::HealFits("중장갑", HealKind::Medic));
    EXPECT_FALSE(rules::HealFits("경장갑", HealKind::TechnicalOfficer));
    EXPECT_EQ(rules::HealKindOfName("min_ally_mdic_1_bullet_m"), HealKind::Medic);
    EXPECT_EQ(rules::HealKindOfName("min_ally_mdic_2_bullet_m"), HealKind::TechnicalOfficer);
    EXPECT_EQ(rules::HealKindOfName("min_ally_mdic_3_bullet_m"), HealKind::Mechanic);
    EXPECT_EQ(rules::HealKindOfName("min_ally_shid_1_bullet_m"), HealKind::None);
}

TEST(DamageRules, BaseRatioRoundsHalvesToEvenInSinglePrecision) {
    struct Case {
        float hp, ratio;
    } cases[] = {{250, 0.2f}, {750, 0.8f}, {350, 0.3f}, {1000, 1}, {0, 0}, {960, 1}};
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(rules::RoundRatio(c.hp, 1000), c.ratio) << c.hp;
    EXPECT_FLOAT_EQ(rules::SplashHeight(-1, 0), -0.5f);
    EXPECT_FLOAT_EQ(rules::SplashHeight(2, 3), 2.5f);
}

TEST(DeployRules, FoodAndPopulation) {
    struct Case {
        int cap, count, unitCount;
        float fp;
        int cost;
        bool can;
    } cases[] = {
        {10, 0, 1, 50, 50, true},  // exactly the cost
        {10, 0, 1, 49, 50, false}, // short of food
        {10, 9, 1, 99, 50, true},  // fills the cap exactly
        {10, 9, 2, 99, 50, false}, // would pass the cap
        {10, 0, 1, 0, 0, true},    // free unit with no food
    };
    for (auto& c : cases)
        EXPECT_EQ(deploy::CanCallUnit(c.cap, c.count, c.unitCount, c.fp, c.cost), c.can)
            << c.count << " " << c.fp;
    EXPECT_FLOAT_EQ(deploy::FoodFill(25, 50), 0.5f);
    EXPECT_FLOAT_EQ(deploy::FoodFill(80, 50), 1);
    EXPECT_FLOAT_EQ(deploy::FoodFill(0, 0), 1); // a free unit shows a full bar
}
