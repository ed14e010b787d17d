/*
 * Keeps the frame clocks and cuts scaled time into fixed steps. BeginFrame adds the frame's scaled
 * time to an accumulator; TakeFixedStep then takes out one step at a time, and EndFixedStep must
 * follow each step taken, since DeltaTime and TimeSinceStart answer with fixed time until it does.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, scaled = 0, real = 0, scale = 1, accumulator = 0;
    float fixedTime = 0;
    long frames = 0;
    long fixedSteps = 0;
    bool inFixed = false;
};
Clock clock;
} // namespace

float Time::DeltaTime() {
    return clock.inFixed ? kFixedStep : clock.delta;
}
float Time::UnscaledDeltaTime() {
    return clock.unscaledDelta;
}
float Time::TimeSinceStart() {
    return clock.inFixed ? clock.fixedTime : clock.scaled;
}
float Time::RealtimeSinceStartup() {
    return clock.real;
}
float Time::TimeScale() {
    return clock.scale;
}
void Time::SetTimeScale(float scale) {
    clock.scale = std::max(0.0f, scale);
}
long Time::FrameCount() {
    return clock.frames;
}
bool Time::InFixedStep() {
    return clock.inFixed;
}
long Time::FixedStepIndex() {
    return clock.fixedSteps;
}
float Time::FixedAlpha() {
    // TakeFixedStep's tolerance can leave the accumulator a hair below zero, hence the lower
    // clamp.
    return std::clamp(clock.accumulator / kFixedStep, 0.0f, 1.0f);
}

void Time::BeginFrame(float realDelta) {
    // A stall of 0.5 s counts as 0.1 s, in the real clock too.
    realDelta = std::clamp(realDelta, 0.0f, kMaxFrame);
    ++clock.frames;
    clock.unscaledDelta = realDelta;
    clock.real += realDelta;
    clock.delta = realDelta * clock.scale;
    clock.scaled += clock.delta;
    clock.accumulator += clock.delta;
}

bool Time::TakeFixedStep() {
    // A small tolerance so that 50 steps of 0.02 s fit exactly in one second of frames.
    if (clock.accumulator + 1e-6f < kFixedStep) return false;
    // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s, an alpha of 0.5.
    clock.accumulator -= kFixedStep;
    clock.fixedTime += kFixedStep;
    clock.inFixed = true;
    ++clock.fixedSteps;
    return true;
}

void Time::EndFixedStep() {
    clock.inFixed = false;
}

void Time::Reset() {
    clock = Clock{};
}

} // namespace engine
