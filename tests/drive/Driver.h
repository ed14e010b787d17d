#pragma once
/// Driver: plays a script against the real game, headless and in virtual time: every frame is
/// 1/60 s, nothing sleeps, and drawing happens only for screenshots, so the same seed and script
/// give the same run. Taps go where a finger would, through the widgets' own hit-testing.

#include "app/Application.h"
#include "drive/Script.h"
#include "engine/core/Math.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace drive {

/// Replaces this process with the driver run again on `args` (the program's name first); returns
/// only when that failed, after saying why.
void StartAgain(std::vector<std::string> args);

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kUntilLimit = 30;     // seconds of virtual time an `until` may take
    static constexpr float kAutoplayLimit = 900; // a stage's time-out is 600 s

    explicit Driver(app::Application& application) : app_(application) {}

    /// Paces every frame to the wall clock, for runs whose sound is recorded: an output driver
    /// that writes to a file takes its samples in real time.
    bool realTime = false;
    /// Whether the autoplayer keeps to the stage's side goals for their stars, or only fights to win.
    bool autoplayForStars = true;
    /// Unit id -> deployments in the last `autoplay`.
    std::map<int, int> lastDeployed;
    /// The data folder the script started in; `restart FOLDER` and `cloud` name folders below it.
    std::filesystem::path home;
    bool errorsAllowed = false; // set by `allow errors`: logged errors are counted, not failed
    /// Where the next start plays: the data folder a `restart FOLDER` asked for, else empty.
    std::filesystem::path restartFolder;

    /// Plays the commands from index `from`; returns the exit code. A failure prints the line.
    /// `restart` calls `onRestart` with the index of the command after it.
    int Run(const std::vector<Command>& commands, size_t from, const std::string& scriptName,
            const std::function<void(size_t next)>& onRestart);

    /// Plays one script line, such as "tap btnStart"; empty when it passed, else why not.
    std::string Do(const std::string& line);

    /// Objects whose path ends with `pathEnd` (whole names), hidden ones too, in hierarchy order.
    static std::vector<engine::Object*> FindAll(const std::string& pathEnd);
    /// The first match that is shown, or nullptr.
    static engine::Object* FindShown(const std::string& pathEnd);
    /// The visible tree: one line an object with its path, its text and whether it can be tapped.
    static std::string Tree();

    /// Asks the run to end (safe inside a signal handler): from then on no frame is played, and
    /// `until` and the autoplayer give up at once, so that every caller unwinds quickly.
    static void Stop();
    static bool Stopping();

    /// Plays one command; empty when it passed, else why it failed.
    std::string Execute(const Command& c);

private:
    std::optional<std::chrono::steady_clock::time_point> paceStart_;
    long long pacedFrames_ = 0;
    /// Loads the battle scene (or its food-fight variant) on a stage, from the loaded slot or a new
    /// player's line-up.
    std::string EnterBattle(int stageId, const std::string& scene = "Battle");
    /// Ends the fight at once: the base falls, or the boss dies by its own rule.
    std::string Defeat(const std::string& who);
    /// Fails unless the battle is in the named state (battle, pause, victory, empty, defeat).
    std::string BattleIs(const std::string& state);
    /// Plays the battle as a sensible player, through the HUD only, until it has a result.
    std::string Autoplay(float seconds);
    /// Plays through loading, makes a slot on the save-slot screen and shapes it through the
    /// records' own operations: "recruit" (tutorial done, nothing won) or "veteran" (all of Normal
    /// cleared, every ally unlocked, well stocked). Ends in the lobby.
    std::string Given(const std::string& who);
    /// Moves to a scene by its name, through the scene manager when there is one.
    std::string GoTo(const std::string& scene);
    /// "set", "call" and "expect field": a component's declared field or operation by name.
    std::string Member(const std::string& verb, const std::vector<std::string>& a);
    /// Switches the texts' language, keeps it in the settings and lays the screen out anew.
    std::string Language(const std::string& code);
    /// The artillery duel's commands: enter a stage's duel on a layout, fire at a cell that holds
    /// a ship (hit), open water (miss) or the first open corner (edge), set the enemy's hit
    /// chance or the ad coins.
    std::string SetChance(const std::string& what, float value);
    std::string Duel(const std::vector<std::string>& args);
    std::string Sound(const std::vector<std::string>& args);
    std::string SetResult(const std::string& state);
    /// Points this machine's cloud at a folder shared by every data folder of the script, or at a
    /// WebDAV server on loopback (started once, kept across restarts). Takes effect at the next start.
    std::string Cloud(const std::string& where);
    std::string Own(int itemId, int count);
    void Step(int frames = 1);
    std::string Until(const std::function<bool()>& done, const std::string& what);
    std::string PointAt(const std::string& path, engine::Vec2& point);
    std::string PointAt(engine::Object& shown, engine::Vec2& point);

    app::Application& app_;
    std::optional<engine::Vec2> held_; // where `press` put the finger down
    engine::Vec2 walkAt_;              // where the autoplayer holds the walk button
};

} // namespace drive
