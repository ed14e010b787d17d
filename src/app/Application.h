#pragma once
/// Application: sets up the platform, the engine and the game for one run, for the window and
/// for the headless driver alike. It owns the persistent-data folder for the run: a second copy
/// on the same folder refuses to start.

#include "app/FolderLock.h"
#include "app/LogFile.h"
#include "app/Options.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

class Application {
public:
    explicit Application(Options options);
    ~Application();
    /// Takes the data folder, opens the log, the window (or the offscreen surface) and loads the
    /// first scene; false with one line on standard error when that cannot be done.
    bool Start();
    /// A program built on the game (the developer program, the driver) adds its own components
    /// and scenes here, before Start; the scenes follow the game's in the build list.
    void AddExtras(std::function<void()> registerComponents, std::vector<std::string> scenes);
    /// Advances one frame of `seconds`.
    void Frame(float seconds, bool draw = true);
    /// Runs frames in real time until the player quits; returns the exit code.
    int RunWindowed();
    void Quit();

    const Options& GetOptions() const { return options_; }
    /// False when no sound device could be opened and the game plays in silence.
    bool HasSound() const { return hasSound_; }

private:
    bool Fail(const std::string& line);
    void OpenSound();

    Options options_;
    FolderLock lock_;
    LogFile log_;
    bool started_ = false;
    std::vector<std::function<void()>> extraRegistrations_;
    std::vector<std::string> extraScenes_;
    bool hasSound_ = false;
};

} // namespace app
