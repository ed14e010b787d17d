#pragma once
/// Application: sets up the platform, the engine and the game for one run, for the window and
/// for the headless driver alike.

#include "app/Options.h"

namespace app {

class Application {
public:
    explicit Application(Options options);
    ~Application();
    /// Opens the window (or the offscreen surface) and loads the first scene; false with a
    /// message on standard error when that cannot be done.
    bool Start();
    /// Advances one frame of `seconds`.
    void Frame(float seconds, bool draw = true);
    /// Runs frames in real time until the player quits; returns the exit code.
    int RunWindowed();
    void Quit();

private:
    Options options_;
    bool started_ = false;
};

} // namespace app
