/*
 * Feeds the engine frames of chosen length and compares fixed steps, frame updates and timed waits
 * at time scales 1 and 0, then checks random ranges and decimal text. Stepper records what each
 * kind of update saw.
 */
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Stepper : Component {
    int fixed = 0, frames = 0;
    float fixedDelta = 0;
    bool scaledDone = false, realDone = false;
    void FixedUpdate() override {
        ++fixed;
        // Read inside a fixed step, the delta is the step's 0.02 s, not the frame's 1/60 s.
        fixedDelta = Time::DeltaTime();
    }
    void Update() override { ++frames; }
    Routine CoScaled() {
        co_await Seconds(0.5f);
        scaledDone = true;
    }
    Routine CoReal() {
        co_await RealSeconds(0.5f);
        realDone = true;
    }
};
} // namespace

TEST(Time, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    // World and clock are shared between tests, so both are cleared before counting.
    World::Get().Clear();
    Time::Reset();
    auto& s = World::Get().Create("s").Add<Stepper>();
    for (int i = 0; i < 60; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    // Sixty frames make one second: 1 / 0.02 = 50 steps.
    EXPECT_EQ(s.fixed, 50);
    EXPECT_FLOAT_EQ(s.fixedDelta, 0.02f);
    s.StartRoutine(s.CoScaled());
    s.StartRoutine(s.CoReal());
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(s.fixed, 50);
    EXPECT_FALSE(s.scaledDone);
    EXPECT_TRUE(s.realDone);
    // Frame updates go on at scale zero: 60 + 60.
    EXPECT_EQ(s.frames, 120);
    Time::SetTimeScale(1);
    // A long frame catches up at most five steps.
    Engine::Get().Frame(1.0f, false);
    // One second would hold 50 steps, but only five are added to the 50.
    EXPECT_EQ(s.fixed, 55);
    World::Get().Clear();
}

TEST(Random, RangesFollowTheirBoundsRules) {
    Random::Seed(7);
    for (int i = 0; i < 500; ++i) {
        int v = Random::Range(0, 3);
        EXPECT_TRUE(v >= 0 && v < 3);
        // Bounds given in reverse still yield values between 1 and 2.
        float f = Random::Range(2.0f, 1.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(FormatDecimal(1.5), "1.5");
    EXPECT_EQ(FormatDecimal(2.0), "2");
    EXPECT_EQ(FormatDecimal(0.1234567891), "0.1234568");
}
