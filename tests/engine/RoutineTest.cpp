/*
 * Drives component routines through hand-made frames of 1/60 s to check when they run, wait and
 * stop. Starting a routine runs it at once up to its first wait; after that, calls to Frame move
 * it on. Counter raises its count between waits, so the number shows how far a routine got.
 */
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
        // While flag stays false the routine is held here, however many frames pass.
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
    // Ten frames add up to about 0.167 s, enough to pass the 0.1 s wait.
    for (int i = 0; i < 10; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 2);
    c.flag = true;
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 3);
    Engine::Get().Frame(1.0f / 60, false);
    // One frame gives two steps: CoInner takes its own and ends, and CoCount resumes within the
    // same frame, so 3 becomes 5.
    EXPECT_EQ(c.steps, 5);
}

TEST(Routine, EndsWhenTheObjectIsHidden) {
    auto& o = World::Get().Create("o");
    auto& c = o.Add<Counter>();
    auto handle = c.StartRoutine(c.CoCount());
    o.SetActive(false);
    // Long enough to outlast the 0.1 s wait, so a routine still alive would reach 2.
    for (int i = 0; i < 10; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(c.steps, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, HidingStopsEveryRoutineStillRunning) {
    // Some routines of a component have ended before it is hidden, others of another component
    // run on: hiding stops exactly those of the hidden object.
    auto& o = World::Get().Create("o");
    auto& other = World::Get().Create("other");
    auto& c = o.Add<Counter>();
    auto& d = other.Add<Counter>();
    auto quick = c.StartRoutine(c.CoInner());
    auto first = c.StartRoutine(c.CoCount());
    auto keep = d.StartRoutine(d.CoCount());
    auto second = c.StartRoutine(c.CoCount());
    // Two frames, about 0.033 s, finish quick's one-frame wait but leave the 0.1 s waits pending.
    Engine::Get().Frame(1.0f / 60, false);
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_FALSE(quick.IsRunning());
    o.SetActive(false);
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(keep.IsRunning());
    // Shown again, it runs routines started anew and can have them stopped again.
    o.SetActive(true);
    auto again = c.StartRoutine(c.CoCount());
    EXPECT_TRUE(again.IsRunning());
    o.SetActive(false);
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_TRUE(keep.IsRunning());
}
