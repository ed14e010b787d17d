// The battle frame in the real battle scene: once warm, a frame in which nobody joins the field
// asks the heap for next to nothing (the searches, shots, hits, floating numbers and routines of
// a fight reuse what earlier frames made), and the per-frame lists the units search hold only
// live objects.
#include "app/Application.h"
#include "battle/commander/PlayerManager.h"
#include "drive/Field.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "units/common/BattleLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

namespace fs = std::filesystem;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_SANITIZED 1
#endif
#endif

// Counts every allocation of this test program; the other tests here do not look.
#ifndef KV_SANITIZED
#include "drive/CountingNew.h"
static long Allocations() {
    return drive::allocations;
}
#else
static long Allocations() {
    return 0;
}
#endif

namespace {

struct Fighter {
    bool ally;
    int unitId;
    float x;
    engine::Ref<engine::Object> object;
};

// Puts a new unit in the place of each one that fell.
void Refill(std::vector<Fighter>& crowd) {
    for (Fighter& f : crowd)
        if (!f.object || !f.object->ActiveInHierarchy())
            f.object = f.ally ? drive::Field::Ally(f.unitId, f.x) : drive::Field::Enemy(f.unitId, f.x);
}

class BattleFrame : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("KV_ASSETS");
        if (!assets || !fs::exists(fs::path(assets) / "Scenes/Battle.xml")) GTEST_SKIP() << "no baked assets";
        application = drive::Field::Start(assets, "frame");
        ASSERT_TRUE(application);
        engine::Random::Seed(1);
        ASSERT_EQ(drive::Field::Enter(0, [this] { Step(1); }), "");
        drive::Field::Engage();
        if (auto* commander = battle::PlayerManager::instance.Get())
            commander->currentHp = commander->maxHp = 1e9f;
    }
    void TearDown() override {
        if (!application) return;
        engine::World::Get().Clear();
        fs::remove_all(drive::Field::UserDir("frame"));
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            application->Frame(1.0f / 50, false);
    }
    std::unique_ptr<app::Application> application;
};

TEST_F(BattleFrame, AllocatesNextToNothingWhenNobodyJoins) {
#ifdef KV_SANITIZED
    GTEST_SKIP() << "the sanitizer hands out fresh blocks where the game recycles them";
#endif
    // Shooters, a medic and walkers of both sides, meeting in the middle.
    const int allies[] = {0, 3, 5, 6, 9, 15};
    const int enemies[] = {0, 1, 2, 5, 7, 12};
    std::vector<Fighter> crowd;
    for (int i = 0; i < 24; ++i) {
        const float spread = static_cast<float>(i / 2 % 6) * 0.2f;
        crowd.push_back(i % 2 == 0 ? Fighter{true, allies[i / 2 % 6], -4.f - spread, {}}
                                   : Fighter{false, enemies[i / 2 % 6], 4.f + spread, {}});
    }
    // Long enough for the pools to grow to what the fight needs: a tombstone stays four seconds.
    for (int i = 0; i < 1000; ++i) {
        Refill(crowd);
        Step(1);
    }
    Refill(crowd);

    const long before = Allocations();
    Step(100);
    // Two seconds of battle: 5 allocations here. What may still ask: the clock's text, written
    // anew each second, and the first pose or body record of a pooled unit's part that never
    // showed before (a stun mark, say). The enemies copying their target list at each search
    // would alone add 16.
    EXPECT_LE(Allocations() - before, 8);
}

TEST_F(BattleFrame, TagListsOfAFrameDropWhatIsFreedBeforeItEnds) {
    engine::Object* gone = drive::Field::Ally(0, -4);
    engine::Object* stays = drive::Field::Ally(3, -3);
    ASSERT_TRUE(gone && stays);
    Step(1);
    const auto& found = units::Battle().Tagged("allyGround");
    const size_t count = found.size();
    ASSERT_EQ(std::count(found.begin(), found.end(), gone), 1);

    // Freed within the same frame: the next search of the frame no longer hands it out.
    engine::World::Get().Destroy(*gone);
    engine::World::Get().ProcessRemovals();
    const auto& again = units::Battle().Tagged("allyGround");
    EXPECT_EQ(again.size(), count - 1);
    EXPECT_EQ(std::count(again.begin(), again.end(), gone), 0);
    EXPECT_EQ(std::count(again.begin(), again.end(), stays), 1);
    Step(1);
    EXPECT_EQ(units::Battle().Tagged("allyGround").size(), count - 1);
}

} // namespace
