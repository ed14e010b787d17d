#pragma once
/// Engine: runs one frame of the game. A frame is: scene loads, input, starts, fixed steps
/// (FixedUpdate, then the fixed-step systems such as contacts), Update, routines and delayed
/// calls, animation, LateUpdate, removals, then drawing. Subsystems join a phase with AddSystem,
/// so the loop knows nothing of them. The same loop serves the window and the headless driver.

#include <functional>
#include <vector>

namespace engine {

enum class Phase { Input, FixedStep, Animation, BeforeDraw, Draw, Quit };

class Engine {
public:
    static Engine& Get();

    void AddSystem(Phase phase, std::function<void()> system);
    /// Advances by `realDelta` seconds of real time; draws when `draw` is set.
    void Frame(float realDelta, bool draw = true);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    /// While set, the window loop runs frames back to back instead of at the display's pace (for
    /// work that advances one step a frame, such as the loading bar).
    void SetUnthrottled(bool unthrottled) { unthrottled_ = unthrottled; }
    bool Unthrottled() const { return unthrottled_; }

private:
    void Run(Phase phase);
    std::vector<std::function<void()>> systems_[6];
    bool quitRequested_ = false;
    bool unthrottled_ = false;
};

} // namespace engine
