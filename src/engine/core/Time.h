#pragma once
/// Game clocks. Fixed steps are 0.02 s of scaled time; inside a fixed step DeltaTime() is the step.
/// Time scale 0 stops fixed steps, scaled waits and scaled animation; real time always runs.

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrame = 0.1f; // catch-up bound: at most five fixed steps a frame

    static float DeltaTime();         // scaled frame time, or the fixed step inside one
    static float UnscaledDeltaTime(); // real frame time
    static float FixedDeltaTime() { return kFixedStep; }
    static float TimeSinceStart();       // scaled
    static float RealtimeSinceStartup(); // real, from the frame clock
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();
    static bool InFixedStep();
    /// Counts the fixed steps taken since start.
    static long FixedStepIndex();
    /// Fraction of a fixed step that has passed since the last one, for drawing between steps.
    static float FixedAlpha();

    // Driven by the engine loop.
    static void BeginFrame(float realDelta);
    static bool TakeFixedStep(); // true while a fixed step is due; enters it
    static void EndFixedStep();
    static void Reset();
};

} // namespace engine
