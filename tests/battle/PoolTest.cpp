#include "battle/hud/DamageManager.h"
#include "battle/hud/FloatingDamageManager.h"
#include "battle/hud/HPManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "battle/pools/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(ObjectPool, ACopyFreedAnywhereBeforeTheBusyOnesIsTakenFirst) {
    auto& world = engine::World::Get();
    engine::Object& box = world.Create("FloatDmgPoolBox");
    engine::Object& elsewhere = world.Create("Elsewhere");
    engine::Object& original = world.Create("FloatDmg", &box);
    ObjectPool::List list;
    for (int i = 0; i < 6; ++i)
        list.emplace_back(&ObjectPool::CopyInactive(original, &box));
    auto takeAndShow = [&] {
        engine::Object* o = ObjectPool::Take(list, &box);
        o->SetActive(true);
        return o;
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(takeAndShow(), list[static_cast<size_t>(i)].Get());

    list[1]->SetActive(false); // a number ends its float
    EXPECT_EQ(takeAndShow(), list[1].Get());
    // A taker that leaves its copy hidden gets the same one again.
    EXPECT_EQ(ObjectPool::Take(list, &box), list[4].Get());
    EXPECT_EQ(ObjectPool::Take(list, &box), list[4].Get());
    list[4]->SetActive(true);

    // A copy moved away is still the pool's: freed there, it comes first again.
    list[2]->SetParent(&elsewhere);
    EXPECT_EQ(takeAndShow(), list[5].Get());
    list[2]->SetActive(false);
    EXPECT_EQ(takeAndShow(), list[2].Get());
    // While the whole box is hidden every copy in it is free; the first comes first.
    box.SetActive(false);
    EXPECT_EQ(ObjectPool::Take(list, &box), list[0].Get());
}

TEST(ObjectPool, ShotKeysFollowTheUnitsSide) {
    // One key string is written over from shot to shot: nothing of the longer keys may stay.
    const std::pair<const char*, bool> shooters[] = {
        {"min_ally_airb", true}, {"min_ally_shid", false}, {"min_enemy_16", true}, {"min_enemy_16", false}};
    const char* keys[] = {"min_ally_airb_bullet_m", "min_ally_shid_bullet_s", "min_enemy_16_bullet",
                          "min_enemy_16_bullet"};
    std::string key;
    for (size_t i = 0; i < std::size(shooters); ++i) {
        battle::ObjectGenerate::ProjectileKey(shooters[i].first, shooters[i].second, key);
        EXPECT_EQ(key, keys[i]);
    }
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
    // While every number is younger than its least time a hit shows none; after it, the next
    // hit takes the oldest one over its own bar.
    bar.transform().SetPosition({5, 0, 0});
    auto overMovedBar = [&] {
        return std::ranges::count_if(numbers.object().Children(),
                                     [](const auto& n) { return n->transform.Position().x > 4; });
    };
    numbers.CallFloatingDamageObj(-3, bar);
    EXPECT_EQ(overMovedBar(), 0);
    for (int i = 0; i < 4; ++i)
        engine::Time::BeginFrame(battle::DamageManager::kLeastShownSeconds / 3);
    numbers.CallFloatingDamageObj(-3, bar);
    EXPECT_EQ(overMovedBar(), 1);
    EXPECT_EQ(numbers.object().Children().size(), battle::DamageManager::kMostNumbers);
}
