#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Counter : Component {
    int steps = 0;
    bool flag = false;
    Routine CoCount() {
        ++steps;
        co_await Seconds(0.1f);
        ++steps;
        co_await Until([this] { return flag; });
        ++steps;
        co_await CoInner();
        ++steps;
    }
    Routine CoInner() {
        co_await NextFrame();
        ++steps;
    }
};
} // namespace

TEST(Routine, RunsToFirstWaitThenResumesInOrder) {
    auto& o = World::Get().Create("o");
    auto& c = o.Add<Counter>();
    c.StartRoutine(c.CoCount());
    EXPECT_EQ(c.steps, 1);
    for (int i = 0; i < 10; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 2);
    c.flag = true;
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 3);
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 5);
}

TEST(Routine, EndsWhenTheObjectIsHidden) {
    auto& o = World::Get().Create("o");
    auto& c = o.Add<Counter>();
    auto handle = c.StartRoutine(c.CoCount());
    o.SetActive(false);
    for (int i = 0; i < 10; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 1);
    EXPECT_FALSE(handle.IsRunning());
}
