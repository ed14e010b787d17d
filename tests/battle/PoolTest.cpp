#include "battle/hud/DamageManager.h"
#include "battle/hud/FloatingDamageManager.h"
#include "battle/hud/HPManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "battle/pools/ObjectPool.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using battle::ObjectPool;

TEST(ObjectPool, TakesTheFirstFreeCopyAndGrowsByOneWhenDry) {
    auto& world = engine::World::Get();
    engine::Object& lane = world.Create("Row1");
    engine::Object& original = world.Create("min_enemy_01", &lane);
    ObjectPool::List list;
    for (int i = 0; i < 20; ++i)
        list.emplace_back(&ObjectPool::CopyInactive(original, &lane));
    for (auto& ref : list)
        EXPECT_FALSE(ref->ActiveInHierarchy());
    EXPECT_EQ(ObjectPool::Take(list, &lane), list[0].Get());
    for (auto& ref : list)
        ref->SetActive(true);
    int grown = 0;
    engine::Object* extra = ObjectPool::Take(list, &lane, [&](engine::Object&) { ++grown; });
    EXPECT_EQ(list.size(), 21u);
    EXPECT_EQ(extra, list.back().Get());
    EXPECT_EQ(grown, 1);
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(extra->Parent(), &lane);
    ObjectPool::List empty;
    EXPECT_EQ(ObjectPool::Take(empty, &lane), nullptr);
    ObjectPool::Dict dict;
    EXPECT_EQ(ObjectPool::Take(dict, "missing", &lane), nullptr);
    EXPECT_FALSE(ObjectPool::Create("no_such_template", &lane, dict, 20));
    EXPECT_TRUE(dict.empty());
}

TEST(ObjectPool, ShotKeysFollowTheUnitsSide) {
    EXPECT_EQ(battle::ObjectGenerate::ProjectileKey("min_ally_airb", true), "min_ally_airb_bullet_m");
    EXPECT_EQ(battle::ObjectGenerate::ProjectileKey("min_ally_shid", false), "min_ally_shid_bullet_s");
    EXPECT_EQ(battle::ObjectGenerate::ProjectileKey("min_enemy_16", true), "min_enemy_16_bullet");
    EXPECT_EQ(battle::ObjectGenerate::ProjectileKey("min_enemy_16", false), "min_enemy_16_bullet");
}

TEST(ObjectPool, FloatingNumbersStopGrowingUnderEndlessHits) {
    auto& world = engine::World::Get();
    auto& numbers = world.Create("DamageManager").Add<battle::DamageManager>();
    engine::Object& number = world.Create("FloatDmg");
    number.Add<battle::FloatingDamageManager>();
    number.SetActive(false);
    numbers.floatDmgTemplate = &number;
    auto& bar = world.Create("HPBarEnemy").Add<battle::HPManager>();
    // A splash landing on a crowd that never dies, many times in one frame.
    for (int hit = 0; hit < 500; ++hit)
        numbers.CallFloatingDamageObj(-(hit % 90) - 1, bar);
    size_t copies = numbers.object().Children().size(), live = 0;
    for (const auto& child : numbers.object().Children())
        live += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(copies, battle::DamageManager::kMostNumbers);
    EXPECT_EQ(live, battle::DamageManager::kMostNumbers);
}
