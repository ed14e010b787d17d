/*
 * Drives the running game with random input and reports the first thing that breaks. Run
 * alternates Move, which picks one target and one action, with Check, which looks at the logged
 * errors and the saved records; both return a text that is empty while all is well, and the first
 * other text ends the loop. A move injects input and then lets Step run the frames that take it
 * up. Progress lives in the Plan, which Play writes into command-line arguments and reads back, so
 * one run can span several processes, while the trail of last moves starts empty in each of them.
 */
#include "drive/Monkey.h"
#include "drive/Driver.h"

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "platform/Services.h"
#include "save/LocalStorage.h"
#include "save/StorageType.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace drive {
namespace {

constexpr float kFrame = Driver::kFrame;
constexpr float kNoWayOut = 30;       // seconds with nothing to touch before the screen counts as a trap
constexpr int kRecordCheckEvery = 20; // moves between two reads of the saved records
constexpr int kTrail = 16;

// Down, Move and Up events share the id 1, so a sequence of them reads as one finger.
engine::PointerEvent Pointer(engine::PointerEvent::Kind kind, float x, float y) {
    engine::PointerEvent e;
    e.id = 1;
    e.kind = kind;
    e.position = {x, y};
    return e;
}

// One enabled component that implements PointerHandler is enough; a disabled handler does not
// count. The cast goes sideways from the component to the interface, so it finds a handler of
// whatever widget class.
bool TakesTouches(engine::Object& o) {
    for (auto& c : o.Components())
        if (c->enabled() && dynamic_cast<engine::ui::PointerHandler*>(c.get())) return true;
    return false;
}

// Walks depth first and lists a parent before its children. An inactive object ends the walk for
// its whole subtree.
void Gather(engine::Object& o, std::vector<engine::Object*>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (TakesTouches(o)) out.push_back(&o);
    for (auto& child : o.Children())
        Gather(*child, out);
}

// Names of the saved values that hold a count or an amount of money.
bool CountsSomething(const std::string& path) {
    // The whole path is searched, not just the last key, so a number under "gold.list[0]" counts
    // because of its parent. The words are lower case, hence the lowered copy.
    std::string lower = path;
    // The parameter is unsigned char because tolower is undefined for negative char values, which
    // the bytes of non-ASCII keys can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"cnt", "count", "qty", "gold", "ruby", "medal"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Searches depth first and builds the path on the way down, stopping at the first hit. For
// {"items":[{"cnt":-3}]} the path grows from "items" to "items[0]" to "items[0].cnt", and the
// result is "items[0].cnt = -3". A negative number whose path holds none of the counting words is
// passed over, as some values may rightly be below zero.
std::string FindNegative(const nlohmann::json& j, const std::string& path) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (auto found = FindNegative(it.value(), path.empty() ? it.key() : path + "." + it.key());
                !found.empty())
                return found;
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            if (auto found = FindNegative(j[i], fmt::format("{}[{}]", path, i)); !found.empty()) return found;
    } else if (j.is_number() && j.get<double>() < 0 && CountsSomething(path)) {
        return fmt::format("{} = {}", path, j.dump());
    }
    return {};
}

} // namespace

// The options write straight into `plan`, so it has to outlive the parsing of the command line.
CLI::App* Monkey::AddCommand(CLI::App& cli, Plan& plan) {
    auto* monkey =
        cli.add_subcommand("monkey", "Touch whatever can be touched, at random, on an emptied data folder");
    monkey->add_option("--taps", plan.taps, "How many touches");
    monkey->add_option("--from", plan.from, "new: a new player; veteran: a slot with all of Normal won")
        ->check(CLI::IsMember({"new", "veteran"}));
    // The leading "!" makes the flag store false, so giving --no-restarts clears plan.restarts,
    // which is true by default.
    monkey->add_flag("!--no-restarts", plan.restarts, "Never kill the game and start it again");
    monkey->add_flag("--keep", plan.keep,
                     "Go on with the data folder as it is, neither emptied nor given the veteran first");
    // Carried over a restart.
    monkey->add_option("--done", plan.done)->group("");
    monkey->add_option("--restarted", plan.restartCount)->group("");
    monkey->add_option("--seen", plan.seen)->group("");
    return monkey;
}

int Monkey::Play(app::Application& application, Driver& driver, Plan plan, unsigned long seed,
                 const std::vector<std::string>& command) {
    plan.seed = seed;
    // Undoes the joining done in `again` below. With "Title,Lobby" the first comma is at 5, so
    // "Title" goes in and `at` becomes 6; no further comma is found, the end at 11 stands in for
    // it, "Lobby" goes in and `at` becomes 12, which ends the loop. An empty string adds nothing.
    for (size_t at = 0; at < plan.seen.size();) {
        size_t comma = std::min(plan.seen.find(',', at), plan.seen.size());
        plan.scenes.insert(plan.seen.substr(at, comma - at));
        at = comma + 1;
    }
    // `command` is captured by copy because the Monkey keeps this function. The monkey's own
    // arguments must follow the driver's, since they belong to the subcommand. --keep is not
    // passed on: restartCount is at least 1 by then, so FirstStart is false and Run does not give
    // the veteran again.
    auto again = [command](const Plan& p) {
        std::string scenes;
        for (auto& s : p.scenes)
            scenes += (scenes.empty() ? "" : ",") + s;
        std::vector<std::string> args = command;
        std::vector<std::string> tail = {"monkey",
                                         "--taps",
                                         std::to_string(p.taps),
                                         "--from",
                                         p.from,
                                         "--done",
                                         std::to_string(p.done),
                                         "--restarted",
                                         std::to_string(p.restartCount),
                                         "--seen",
                                         scenes};
        args.insert(args.end(), tail.begin(), tail.end());
        if (!p.restarts) args.push_back("--no-restarts");
        StartAgain(std::move(args));
    };
    return Monkey(application, driver, std::move(plan), again).Run();
}

// The generator is seeded from the progress as well as the seed, so a restarted process does not
// repeat the moves of the one before, yet the same seed, taps and restarts give the same start.
// After 200 taps and 2 restarts, 200 * 7919 + 2 = 1583802 is added to the scrambled seed. plan_
// must be initialised before random_, as it is by the order of the members.
Monkey::Monkey(app::Application& application, Driver& driver, Plan plan, Restart restart)
    : app_(application), driver_(driver), plan_(std::move(plan)), restart_(std::move(restart)),
      random_(plan_.seed * 0x9E3779B97F4A7C15ull + static_cast<unsigned long>(plan_.done) * 7919 +
              static_cast<unsigned long>(plan_.restartCount)) {}

// Finds the .kv files by walking the folder but reads each through LocalStorage, which needs a
// type and a slot instead of a path. Both are worked out from the file's place and name, and a
// file whose name matches no type is skipped. No storage folder means no negative count.
std::string Monkey::NegativeInRecords() {
    namespace fs = std::filesystem;
    using save::StorageType;
    if (!save::LocalStorage::ivByteString) return {}; // nothing can be read before the game's key is ready
    fs::path root = save::LocalStorage::GetStoragePath();
    std::error_code error;
    if (!fs::is_directory(root, error)) return {};
    for (auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".kv") continue;
        // A file at <slotRootDirName>/2/<name>.kv belongs to slot 2. One that lies elsewhere keeps
        // -1, which stands for a record outside the slots.
        int slot = -1;
        if (entry.path().parent_path().parent_path().filename() == save::LocalStorage::slotRootDirName)
            slot = std::atoi(entry.path().parent_path().filename().c_str());
        for (int t = 1; t <= static_cast<int>(StorageType::Type::RewardDaily); ++t) {
            auto type = static_cast<StorageType::Type>(t);
            if (StorageType::Name(type) != entry.path().stem().string()) continue;
            auto text = save::LocalStorage::LoadData(type, slot);
            if (!text) return {}; // an unreadable file is set aside and logged as an error
            // The last argument turns exceptions off: text that does not parse gives a discarded
            // value, which is neither object, array nor number, so FindNegative finds nothing in
            // it.
            auto json = nlohmann::json::parse(*text, nullptr, false);
            if (auto found = FindNegative(json, ""); !found.empty())
                return fmt::format("{} (slot {}): {}", entry.path().filename().string(), slot, found);
        }
    }
    return {};
}

// Runs up to `frames` frames and stops early when the game asks to quit or an error is logged, so
// that the trail ends close to the cause. Scenes are noted after each frame, which also catches
// those that pass in the middle of a long wait.
void Monkey::Step(int frames) {
    auto& world = engine::World::Get();
    for (int i = 0; i < frames && !engine::Engine::Get().QuitRequested(); ++i) {
        app_.Frame(kFrame, false);
        plan_.scenes.insert(world.ActiveScene().Name());
        if (engine::ErrorCount() > 0) return;
    }
}

void Monkey::Note(std::string what) {
    trail_.push_back(std::move(what));
    if (trail_.size() > kTrail) trail_.erase(trail_.begin());
}

// Objects for which TapPoint gives no point are left out. The pointers hold only until the next
// frame, as the game may destroy objects in it, so Move gathers the list anew each time.
std::vector<Monkey::Target> Monkey::Targets() const {
    std::vector<engine::Object*> objects;
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            Gather(*root, objects);
    std::vector<Target> out;
    for (auto* o : objects)
        if (auto at = engine::ui::EventSystem::TapPoint(*o)) out.push_back({o, at->x, at->y});
    return out;
}

// Down and Up get a frame each, so the game sees the press before the release. The tap counts as
// done even if Step stopped early.
void Monkey::Tap(float x, float y, const std::string& what) {
    Note(fmt::format("tap {} at {:.0f},{:.0f}", what, x, y));
    engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, x, y));
    Step();
    engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, x, y));
    Step();
    ++plan_.done;
}

std::string Monkey::Move() {
    auto& world = engine::World::Get();
    auto targets = Targets();
    std::string scene = world.ActiveScene().Name();
    if (targets.empty()) {
        // Nothing to touch: a loading screen or a fade passes by itself, a trap does not.
        if (scene != idleScene_) idle_ = 0;
        // Idle time adds up only while the active scene stays the same. Each empty-handed move
        // runs up to 60 frames and counts as one second, so the 30th in a row on one scene is
        // reported as a trap. These moves add no taps, so without that limit the loop in Run could
        // go on for ever.
        idleScene_ = scene;
        Note("escape, with nothing to touch on " + scene);
        engine::Input::InjectKeyPress("escape");
        Step(60);
        idle_ += 1;
        if (idle_ >= kNoWayOut)
            return fmt::format("no way out of {}: nothing could be touched for {:.0f} s and Escape did not "
                               "help\n{}",
                               scene, idle_, Driver::Tree());
        return {};
    }
    idle_ = 0;
    auto window = engine::render::Renderer::Get().WindowSize();
    const Target& t = targets[static_cast<size_t>(Roll(static_cast<int>(targets.size())))];
    // The path is copied before any frame runs, since the touch may destroy the object. After this
    // only t.x and t.y are used, and they live in the local list.
    std::string path = t.object->Path();
    // Shares of 1000: tap 60%, double tap 8%, hold 8%, drag 10%, bare screen 4%, escape 4%, game
    // key 3%, wait 3%. Only the touches raise plan_.done, and a double tap raises it by two, so a
    // run may end one tap above the plan.
    int roll = Roll(1000);
    if (roll < 600) {
        Tap(t.x, t.y, path);
    } else if (roll < 680) {
        Tap(t.x, t.y, path + " (double)");
        // A pause of 2 to 9 frames. The second tap goes to the same point whatever is there by
        // now, such as a dialog the first one opened.
        Step(Roll(8) + 2);
        Tap(t.x, t.y, path + " (again)");
    } else if (roll < 760) {
        int frames = 15 + Roll(120);
        Note(fmt::format("hold {} at {:.0f},{:.0f} for {} frames", path, t.x, t.y, frames));
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, t.x, t.y));
        Step(frames);
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, t.x, t.y));
        Step();
        ++plan_.done;
    } else if (roll < 860) {
        // The length is scaled with the canvas: at a scale of 2 the drag covers 30 to 900 pixels.
        // The end is then clamped, so in a window 1280 wide it lies at 1279 at most and the drag
        // may turn out shorter.
        float scale = engine::render::Renderer::Get().CanvasScale();
        float angle = Between(0, 6.2832f), length = Between(15, 450) * scale;
        float toX = std::clamp(t.x + std::cos(angle) * length, 0.f, window.x - 1);
        float toY = std::clamp(t.y + std::sin(angle) * length, 0.f, window.y - 1);
        Note(fmt::format("drag {} from {:.0f},{:.0f} to {:.0f},{:.0f}", path, t.x, t.y, toX, toY));
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, t.x, t.y));
        Step();
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            // Moves in twelve equal parts, a frame each. From x 100 to 220 the third event has f =
            // 0.25 and x = 130; the last has f = 1 and reaches the end point before the finger is
            // lifted there.
            float f = static_cast<float>(i) / kSteps;
            engine::Input::InjectPointer(
                Pointer(engine::PointerEvent::Move, t.x + (toX - t.x) * f, t.y + (toY - t.y) * f));
            Step();
        }
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, toX, toY));
        Step();
        ++plan_.done;
    } else if (roll < 900) {
        Tap(Between(0, window.x - 1), Between(0, window.y - 1), "the bare screen");
    } else if (roll < 940) {
        Note("escape on " + scene);
        engine::Input::InjectKeyPress("escape");
        Step();
    } else if (roll < 970) {
        static const char* const keys[] = {"a", "d", "left", "right", "1", "2", "3", "4", "5",     "6",
                                           "7", "8", "9",    "0",     "q", "w", "e", "r", "space", "f"};
        const char* key = keys[Roll(static_cast<int>(std::size(keys)))];
        Note(fmt::format("key {} on {}", key, scene));
        engine::Input::InjectKeyPress(key);
        Step();
    } else {
        int frames = 30 + Roll(270);
        Note(fmt::format("wait {:.1f} s on {}", static_cast<float>(frames) * kFrame, scene));
        Step(frames);
    }
    // Let what the touch started play a little before the next one.
    Step(1 + Roll(20));
    return {};
}

std::string Monkey::Check() {
    if (int errors = engine::ErrorCount(); errors > 0) return fmt::format("{} error(s) were logged", errors);
    // The increment stands first so that each move is counted. The records are read on moves 20,
    // 40 and so on, and once more when the taps are spent, so the state at the end is checked too.
    if (++moves_ % kRecordCheckEvery == 0 || plan_.done >= plan_.taps)
        if (auto negative = NegativeInRecords(); !negative.empty()) return "a negative count: " + negative;
    return {};
}

int Monkey::Run() {
    // Links the settings offer go to nothing, not to the desktop's browser.
    platform::Services::Get().Opener() = platform::Links("true");
    std::string problem;
    // Only the first process of a run gives the veteran; doing it after a restart would overwrite
    // the progress made so far.
    if (plan_.FirstStart() && !plan_.keep && plan_.from == "veteran") {
        Command given;
        given.verb = "given";
        given.text = "given veteran";
        given.args = {"veteran"};
        problem = driver_.Execute(given);
        if (!problem.empty()) problem = "given veteran: " + problem;
    }
    while (problem.empty() && plan_.done < plan_.taps) {
        // A kill at a random moment, as a phone does to a game in the background, or the player
        // opening the game again after quitting it.
        bool quit = engine::Engine::Get().QuitRequested();
        // A quit leads to a restart even with --no-restarts, since Step runs no more frames once
        // the game wants to quit. The random kill has a chance of 1 in 500 before each move.
        if (quit || (plan_.restarts && Roll(500) == 0)) {
            ++plan_.restartCount;
            std::printf("%s after %d taps; starting again\n", quit ? "the game quit" : "killed", plan_.done);
            // Flushed first because restart_ does not return when it works. Reaching the line
            // after it therefore means that it failed.
            std::fflush(stdout);
            restart_(plan_);
            problem = "the game could not be started again";
            break;
        }
        problem = Move();
        if (problem.empty()) problem = Check();
    }
    std::string seen;
    for (auto& s : plan_.scenes)
        seen += (seen.empty() ? "" : " ") + s;
    if (!problem.empty()) {
        std::fprintf(stderr, "monkey (seed %lu, from %s): %s\n  the last moves:\n", plan_.seed,
                     plan_.from.c_str(), problem.c_str());
        for (auto& t : trail_)
            std::fprintf(stderr, "    %s\n", t.c_str());
    }
    std::printf("scenes: %s\n", seen.c_str());
    std::printf("%d taps, %zu scenes, %d errors\n", plan_.done, plan_.scenes.size(), engine::ErrorCount());
    std::fflush(stdout);
    return problem.empty() ? 0 : 1;
}

} // namespace drive
