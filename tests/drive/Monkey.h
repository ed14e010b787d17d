#pragma once
/// Monkey: plays the real game by random touches, to find what breaks. Each move picks something
/// that a finger can reach (a button, toggle, slider, scroll view or any other widget of the
/// screen and its open dialogs) and taps, double-taps, holds or drags it; now and then it presses
/// Escape or a game key, lets time pass, touches the bare screen, or kills the game and starts it
/// again on the same data folder. It stops at the first logged error, at a negative count or
/// currency in the saved records, and on a screen that offers nothing to touch and that Escape
/// does not leave.

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace app {
class Application;
}

namespace CLI {
class App;
}

namespace engine {
class Object;
}

namespace drive {

class Driver;

class Monkey {
public:
    struct Plan {
        int taps = 1000;
        std::string from = "new"; // "new": a fresh data folder; "veteran": `given veteran` first
        unsigned long seed = 1;
        bool restarts = true;
        bool keep = false; // play on the data folder as it is: neither emptied nor given the veteran
        // Carried over a restart.
        int done = 0;
        int restartCount = 0;
        std::set<std::string> scenes;
        std::string seen; // the scenes as the command line carries them, comma-separated

        bool FirstStart() const { return done == 0 && restartCount == 0; }
    };
    /// Starts a new process on the same data folder that goes on with the plan; does not return
    /// when it works.
    using Restart = std::function<void(const Plan&)>;

    /// The driver's `monkey` command and its options, read into `plan`.
    static CLI::App* AddCommand(CLI::App& cli, Plan& plan);
    /// Plays the plan on a started game. `command` is the start of the driver's own command line
    /// (program, data folder, seed, size, assets), which a restart runs again with the monkey's
    /// progress behind it.
    static int Play(app::Application& application, Driver& driver, Plan plan, unsigned long seed,
                    const std::vector<std::string>& command);

    Monkey(app::Application& application, Driver& driver, Plan plan, Restart restart);
    /// Plays until the taps are spent or something breaks; prints the tally last and returns the
    /// exit code.
    int Run();

    /// The first negative count or currency in the saved records of the data folder, or empty.
    static std::string NegativeInRecords();

private:
    struct Target {
        engine::Object* object;
        float x, y; // window pixels
    };
    std::vector<Target> Targets() const;
    std::string Move();
    void Tap(float x, float y, const std::string& what);
    void Step(int frames = 1);
    std::string Check();
    void Note(std::string what);
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }

    app::Application& app_;
    Driver& driver_;
    Plan plan_;
    Restart restart_;
    std::mt19937_64 random_;
    std::vector<std::string> trail_; // the last moves, printed with a failure
    int moves_ = 0;
    float idle_ = 0; // seconds in which nothing could be touched
    std::string idleScene_;
};

} // namespace drive
