#include "drive/Driver.h"

#include "engine/core/Random.h"
#include "drive/Autoplayer.h"
#include "drive/Field.h"

#include "drive/Give.h"

#include "battle/flow/BattleManager.h"
#include "battle/hud/FloatingDamageManager.h"
#include "battle/hud/HudRules.h"
#include "units/base/EbaseManager.h"
#include "units/boss/BattleBossManager.h"
#include "battle/flow/BattleSlot.h"
#include "campaign/duel/FireFightManager.h"
#include "campaign/results/RewardBar.h"
#include "save/Inventory.h"
#include "save/Settings.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/MgmtScene.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "save/SavedSlot.h"
#include "save/AllyMinion.h"
#include "save/Inventory.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "save/UserStatus.h"
#include "platform/Network.h"
#include "platform/Services.h"
#include "platform/TimeSource.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/slots/SlotItem.h"

#include "common/DateTime.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/World.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "net/DavServer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include "engine/ui/Text.h"

#include "platform/AdService.h"
#include "platform/Network.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <date/date.h>
#include <fmt/format.h>
#include <string_view>
#include <unistd.h>

namespace drive {

namespace {
// The one account of the journeys' WebDAV server.
constexpr const char* kDavEmail = "wren@freebrigades.kv";
constexpr const char* kDavPassword = "coal-bucket-42";

// Only an object named as the path's last part can match, so only its path is spelled out: the
// autoplayer looks things up several times a second and the battle holds thousands of objects.
void Collect(engine::Object& o, const std::string& pathEnd, std::string_view last,
             std::vector<engine::Object*>& out) {
    if (o.Name() == last) {
        std::string path = o.Path();
        if (path == pathEnd || (path.size() > pathEnd.size() && path.ends_with(pathEnd) &&
                                path[path.size() - pathEnd.size() - 1] == '/'))
            out.push_back(&o);
    }
    for (auto& child : o.Children())
        Collect(*child, pathEnd, last, out);
}

bool Tappable(engine::Object& o) {
    for (auto& c : o.Components())
        if (c->enabled() && dynamic_cast<engine::ui::PointerHandler*>(c.get())) return true;
    return false;
}

void TreeLines(engine::Object& o, std::string& out) {
    if (!o.ActiveInHierarchy()) return;
    out += o.Path();
    if (auto* text = o.Get<engine::ui::Text>(); text && text->enabled() && !text->PlainText().empty())
        out += fmt::format(" \"{}\"", text->PlainText());
    if (Tappable(o) && engine::ui::EventSystem::TapPoint(o)) out += " [tap]";
    out += '\n';
    for (auto& child : o.Children())
        TreeLines(*child, out);
}

engine::PointerEvent Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int finger = 1) {
    engine::PointerEvent e;
    e.id = finger; // a finger, as on the phone
    e.kind = kind;
    e.position = at;
    return e;
}

} // namespace

std::vector<engine::Object*> Driver::FindAll(const std::string& pathEnd) {
    std::vector<engine::Object*> out;
    const auto slash = pathEnd.rfind('/');
    const std::string_view last =
        slash == std::string::npos ? std::string_view(pathEnd) : std::string_view(pathEnd).substr(slash + 1);
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            Collect(*root, pathEnd, last, out);
    return out;
}

engine::Object* Driver::FindShown(const std::string& pathEnd) {
    for (auto* o : FindAll(pathEnd))
        if (o->ActiveInHierarchy()) return o;
    return nullptr;
}

std::string Driver::Tree() {
    std::string out;
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            TreeLines(*root, out);
    return out;
}

namespace {
// With KV_FRAME_TIMES set, every frame is drawn as the window would draw it and its wall time in
// milliseconds goes to that file, one a line; each `mark` writes its name there, so a stretch of a
// journey can be timed.
std::ofstream& FrameTimes() {
    static std::ofstream file = [] {
        const char* path = std::getenv("KV_FRAME_TIMES");
        return path ? std::ofstream(path, std::ios::app) : std::ofstream();
    }();
    return file;
}

std::atomic<bool> stopAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

} // namespace

void Driver::Stop() {
    stopAsked = true;
}

bool Driver::Stopping() {
    return stopAsked;
}

void Driver::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    auto& frameTimes = FrameTimes();
    for (int i = 0; i < frames && !Stopping(); ++i) {
        auto begun = Clock::now();
        app_.Frame(kFrame, frameTimes.is_open());
        if (frameTimes.is_open())
            frameTimes << std::chrono::duration<double, std::milli>(Clock::now() - begun).count() << '\n';
        if (!realTime) continue;
        if (!paceStart_) paceStart_ = Clock::now();
        ++pacedFrames_;
        std::this_thread::sleep_until(*paceStart_ + std::chrono::microseconds(pacedFrames_ * 16667));
    }
}

std::string Driver::Until(const std::function<bool()>& done, const std::string& what) {
    int limit = static_cast<int>(std::lround(kUntilLimit / kFrame));
    // Frames run back to back, so on a busy machine the virtual limit can pass before a cloud
    // call's answer arrives; while one is out the wait goes on at the wall clock's pace, up to as
    // many real seconds (the call's own time-out is in real seconds too).
    const auto wallLimit =
        std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(kUntilLimit));
    auto waitingForCloud = [&] {
        return platform::Services::Get().Cloud().Waiting() && std::chrono::steady_clock::now() < wallLimit;
    };
    for (int i = 0; i < limit || waitingForCloud(); ++i) {
        if (done()) return {};
        if (Stopping()) return "stopped";
        Step();
        if (!errorsAllowed && engine::ErrorCount() > 0) return {}; // reported by the caller
        if (i >= limit) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return done() ? std::string() : fmt::format("{} did not happen within {} s", what, kUntilLimit);
}

std::string Driver::PointAt(const std::string& path, engine::Vec2& point) {
    auto matches = FindAll(path);
    if (matches.empty()) return "no object " + path;
    auto first = std::find_if(matches.begin(), matches.end(), [](auto* o) { return o->ActiveInHierarchy(); });
    if (first == matches.end()) return path + " is hidden";
    return PointAt(**first, point);
}

std::string Driver::PointAt(engine::Object& shown, engine::Vec2& point) {
    auto at = engine::ui::EventSystem::TapPoint(shown);
    if (!at) return shown.Path() + " cannot be reached: covered, clipped or off-screen";
    point = *at;
    return {};
}

std::string Driver::Do(const std::string& line) {
    auto script = Script::Parse(line);
    if (!script.Ok()) return script.error;
    for (auto& c : script.commands)
        if (auto problem = Execute(c); !problem.empty()) return problem;
    return {};
}

std::string Driver::Execute(const Command& c) {
    const auto& a = c.args;
    if (c.verb == "wait") {
        Step(static_cast<int>(std::lround(std::stof(a[0]) / kFrame)));
        return {};
    }
    if (c.verb == "until" && a[0] == "scene")
        return Until([&] { return engine::World::Get().ActiveScene().Name() == a[1]; }, "scene " + a[1]);
    if (c.verb == "until" && a[0] == "hidden")
        return Until([&] { return FindShown(a[1]) == nullptr; }, a[1] + " hidden");
    if (c.verb == "until") return Until([&] { return FindShown(a[1]) != nullptr; }, a[1] + " shown");
    if (c.verb == "tap" || c.verb == "press") {
        engine::Vec2 at;
        if (auto problem = PointAt(a[0], at); !problem.empty()) return problem;
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, at));
        Step();
        if (c.verb == "press") {
            held_ = at;
            return {};
        }
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, at));
        Step();
        return {};
    }
    if (c.verb == "release") {
        engine::Vec2 at;
        if (held_)
            at = *held_;
        else if (auto problem = PointAt(a[0], at); !problem.empty())
            return problem;
        held_.reset();
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, at));
        Step();
        return {};
    }
    if (c.verb == "drag") {
        engine::Vec2 at;
        if (auto problem = PointAt(a[0], at); !problem.empty()) return problem;
        // Canvas units, so a script means the same drag at any window size.
        float scale = engine::render::Renderer::Get().CanvasScale();
        engine::Vec2 by{std::stof(a[1]) * scale, -std::stof(a[2]) * scale};
        constexpr int kSteps = 10;
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, at));
        Step();
        for (int i = 1; i <= kSteps; ++i) {
            float f = static_cast<float>(i) / kSteps;
            engine::Input::InjectPointer(
                Pointer(engine::PointerEvent::Move, {at.x + by.x * f, at.y + by.y * f}));
            Step();
        }
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, {at.x + by.x, at.y + by.y}));
        Step();
        return {};
    }
    if (c.verb == "key") {
        engine::Input::InjectKeyPress(a[0]);
        Step();
        return {};
    }
    if (c.verb == "type") {
        engine::Input::InjectText(a[0]);
        Step();
        return {};
    }
    if (c.verb == "expect" && (a[0] == "shown" || a[0] == "hidden")) {
        if (FindAll(a[1]).empty()) return "no object " + a[1];
        bool shown = FindShown(a[1]) != nullptr;
        if (shown != (a[0] == "shown")) return a[1] + (shown ? " is shown" : " is hidden");
        return {};
    }
    // Shown, but something lies over it, so no tap can reach it.
    if (c.verb == "expect" && a[0] == "covered") {
        engine::Vec2 point;
        if (PointAt(a[1], point).empty()) return a[1] + " can be tapped";
        return FindShown(a[1]) ? std::string() : a[1] + " is hidden";
    }
    if (c.verb == "expect" && (a[0] == "file" || a[0] == "nofile")) {
        bool there = std::filesystem::exists(app_.GetOptions().userDir / a[1]);
        if (there != (a[0] == "file"))
            return a[1] + (there ? " is in the data folder" : " is not in the data folder");
        return {};
    }
    if (c.verb == "expect" && a[0] == "music") {
        // What the player hears, not what a screen shows.
        auto* audio = shell::AudioManager::instance.Get();
        if (!audio) return "no sound service";
        if (std::fabs(audio->currentVolume.bgVolume - std::stof(a[1])) > 0.02f)
            return fmt::format("the music plays at {:.3f}", audio->currentVolume.bgVolume);
        return {};
    }
    if (c.verb == "until" && a[0] == "state") {
        // An animator of the object whose path ends so reaches the named state.
        return Until(
            [&] {
                for (auto* o : FindAll(a[1]))
                    if (auto* anim = o->Get<engine::Animator>(); anim && anim->IsInState(a[2])) return true;
                return false;
            },
            a[1] + " in state " + a[2]);
    }
    if (c.verb == "expect" && a[0] == "playing") {
        // An effect or music source is playing the clip now.
        for (auto* scene : engine::World::Get().Scenes())
            for (auto& root : scene->Roots())
                for (auto* source : root->GetAllInChildren<engine::AudioSource>())
                    if (source->Clip() == a[1] && source->IsPlaying()) return {};
        return "nothing plays " + a[1];
    }
    if (c.verb == "expect" && a[0] == "items") {
        // Every item the slot holds, counted one by one.
        if (!data::GlobalState::savedSlot || !data::GlobalState::itemItemInfoDatas)
            return "no save slot is loaded";
        int held = 0;
        for (auto& row : *data::GlobalState::itemItemInfoDatas)
            held += save::Inventory::GetItemQty(row.ID);
        if (held != std::stoi(a[1])) return fmt::format("the slot holds {} items", held);
        return {};
    }
    // Nothing of it can be seen: hidden, off the window, or under something drawn opaque. A dim
    // shade over it does not hide it.
    if (c.verb == "expect" && a[0] == "unseen") {
        engine::Object* o = FindShown(a[1]);
        if (!o) return {};
        auto* canvas = engine::ui::Canvas::Of(*o);
        if (!canvas || !canvas->IsActiveAndEnabled()) return {};
        engine::ui::RectLayout::LayoutAll();
        auto space = canvas->Space();
        auto m = canvas->ToCanvas(*o);
        const auto& r = o->transform.rect;
        engine::Vec2 window = engine::ui::Canvas::WindowSize();
        engine::Vec2 centre = space.ToWindow(m.Apply({r.x + r.w / 2, r.y + r.h / 2}));
        if (centre.x < 0 || centre.y < 0 || centre.x > window.x || centre.y > window.y) return {};
        engine::Object* top = engine::ui::EventSystem::HitTest(centre);
        if (!top || top == o || top->IsDescendantOf(*o)) return a[1] + " can be seen";
        auto* graphic = top->Get<engine::ui::Graphic>();
        if (graphic && graphic->color.a >= 1.0f) return {};
        return a[1] + " can be seen under " + top->Path();
    }
    // The battle's floating numbers: at least LEAST of them float, and no two of them overlap by
    // more than half the smaller one.
    if (c.verb == "expect" && a[0] == "numbers") {
        std::vector<engine::Rect> boxes;
        for (auto* f : engine::World::Get().FindComponents<battle::FloatingDamageManager>())
            if (auto box = f->ShownRect()) boxes.push_back(*box);
        if (boxes.size() < static_cast<size_t>(std::stoi(a[2])))
            return fmt::format("only {} floating numbers are shown", boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (float share = battle::OverlapShare(boxes[i], boxes[j]); share > 0.5f)
                    return fmt::format("two of {} floating numbers overlap by {:.0f}%", boxes.size(),
                                       share * 100);
        return {};
    }
    if (c.verb == "expect" && a[0] == "value") {
        engine::Object* o = FindShown(a[1]);
        if (!o) return FindAll(a[1]).empty() ? "no object " + a[1] : a[1] + " is hidden";
        auto* slider = o->Get<engine::ui::Slider>();
        if (!slider) return a[1] + " is no slider";
        if (std::fabs(slider->value - std::stof(a[2])) > 0.02f)
            return fmt::format("{} is at {:.3f}", a[1], slider->value);
        return {};
    }
    if (c.verb == "set" || c.verb == "call" || c.verb == "refuse" || (c.verb == "expect" && a[0] == "field"))
        return Member(c.verb, a);
    // A run on a data folder damaged on purpose: what it logs is counted at the end, not failed.
    if (c.verb == "allow") {
        errorsAllowed = true;
        return {};
    }
    if (c.verb == "remove") {
        std::error_code error;
        std::filesystem::remove_all(app_.GetOptions().userDir / a[0], error);
        return error ? "cannot remove " + a[0] + ": " + error.message() : std::string();
    }
    if (c.verb == "expect") {
        engine::Object* o = FindShown(a[1]);
        if (!o) return FindAll(a[1]).empty() ? "no object " + a[1] : a[1] + " is hidden";
        auto* text = o->GetInChildren<engine::ui::Text>();
        if (!text) return a[1] + " shows no text";
        std::string shown = text->PlainText();
        if (shown != a[2]) return fmt::format("{} shows \"{}\"", a[1], shown);
        return {};
    }
    if (c.verb == "battle" && a[0] == "is") return BattleIs(a[1]);
    if (c.verb == "battle") return EnterBattle(std::stoi(a[0]), a.size() > 1 ? "FoodFight" : "Battle");
    if (c.verb == "duel") return Duel(a);
    // Without a time it plays until a result and fails past the limit; with one, for that long at most.
    if (c.verb == "autoplay" && a.empty()) return Autoplay(kAutoplayLimit);
    if (c.verb == "autoplay") {
        Autoplay(std::stof(a[0]));
        return {};
    }
    if (c.verb == "clock") {
        auto* bm = battle::BattleManager::instance.Get();
        if (!bm) return "no battle is running";
        bm->battleTime = std::stof(a[0]);
        return {};
    }
    if (c.verb == "result") return SetResult(a[0]);
    if (c.verb == "loot") {
        campaign::RewardBar::Put(std::stoi(a[0]), std::stoi(a[1]));
        return {};
    }
    if (c.verb == "own") return Own(std::stoi(a[0]), std::stoi(a[1]));
    if (c.verb == "defeat") return Defeat(a[0]);
    if (c.verb == "given") return Given(a[0]);
    if (c.verb == "scene") return GoTo(a[0]);
    // The game's random numbers start again from this seed: the next draw is known to the script.
    if (c.verb == "seed") {
        engine::Random::Seed(std::stoull(a[0]));
        return {};
    }
    if (c.verb == "language") return Language(a[0]);
    if (c.verb == "network") {
        bool on = a[0] == "on";
        platform::Network::ForceReachable(on);
        platform::Services::Get().Network().SetReachable(on);
        platform::AdService::Get().online = on;
        return {};
    }
    if (c.verb == "sound") return Sound(a);
    if (c.verb == "mark") {
        // How far the disk recording has got when the journey reaches this line, for whoever
        // measures the recording afterwards.
        if (FrameTimes().is_open()) FrameTimes() << "mark " << a[0] << std::endl;
        const char* recording = std::getenv("SDL_DISKAUDIOFILE");
        const char* marks = std::getenv("KV_MARKS");
        if (!recording || !marks) return {};
        std::error_code error;
        auto bytes = std::filesystem::file_size(recording, error);
        std::ofstream(marks, std::ios::app) << a[0] << ' ' << (error ? 0 : bytes) << '\n';
        return {};
    }
    if (c.verb == "date") {
        // "date 2026-03-01 [16:00:00]" (UTC; noon when no time is given): the game's clock runs on from
        // there.
        auto at =
            common::ParsePattern(a[0] + " " + (a.size() > 1 ? a[1] : "12:00:00"), "yyyy-MM-dd HH:mm:ss");
        if (!at) return "date wants yyyy-MM-dd [HH:mm:ss], not " + a[0];
        platform::TimeSource::SetLocalClock(*at);
        return {};
    }
    if (c.verb == "give") return drive::Give(a);
    if (c.verb == "cloud") return Cloud(a[0]);
    if (c.verb == "chance") return SetChance(a[0], std::stof(a[1]));
    if (c.verb == "tree") {
        std::fputs(Tree().c_str(), stdout);
        std::fflush(stdout);
        return {};
    }
    if (c.verb == "shot") {
        engine::ui::RectLayout::LayoutAll();
        return engine::render::Renderer::Get().Screenshot(a[0]) ? std::string() : "cannot write " + a[0];
    }
    if (c.verb == "draws") {
        // Draws the screen as it stands and says how many draw calls that took.
        engine::ui::RectLayout::LayoutAll();
        engine::render::DrawFrame();
        fmt::print("draws: {} calls\n", engine::render::Renderer::Get().DrawCallsLastFrame());
        std::fflush(stdout);
        return {};
    }
    return "unknown command " + c.verb;
}

namespace {

// The fight's states by the names `result` and the battle's end commands give them.
const std::map<std::string, battle::FightState>& FightStates() {
    static const std::map<std::string, battle::FightState> states = {
        {"battle", battle::FightState::InBattle}, {"pause", battle::FightState::Paused},
        {"victory", battle::FightState::Victory}, {"empty", battle::FightState::EmptyHandedVictory},
        {"defeat", battle::FightState::Defeat},   {"advert", battle::FightState::AdPause}};
    return states;
}

} // namespace

// The battle's end as its state machine would set it, so that a journey reaches each result screen.
std::string Driver::SetResult(const std::string& state) {
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm) return "no battle is running";
    const auto& states = FightStates();
    bm->currentBattleState = states.at(state);
    Step();
    return {};
}

// Sets how many of an item the current slot holds, to stage the holding limits.
std::string Driver::Own(int itemId, int count) {
    auto& saved = data::GlobalState::savedSlot;
    if (!saved || !data::GlobalState::itemItemInfoDatas ||
        itemId >= static_cast<int>(data::GlobalState::itemItemInfoDatas->size()))
        return "no slot is loaded or no such item";
    auto& row = (*data::GlobalState::itemItemInfoDatas)[itemId];
    int held = save::Inventory::GetItemQty(itemId);
    save::Inventory::SetItemQty(row.Type, itemId, count - held, false);
    return {};
}

std::string Driver::Defeat(const std::string& who) {
    // The fight's end without its hours: the base falls, or the boss drops to no hit points and
    // dies by its own rule.
    if (who == "base") {
        auto* base = units::EbaseManager::instance;
        if (!base || base->currentHP <= 0) return "no standing enemy base";
        base->Die();
        return {};
    }
    auto* boss = units::BattleBossManager::instance.Get();
    if (!boss || !boss->isAppear) return "no boss on the field";
    boss->currentHp = 0;
    boss->CheckDie();
    return {};
}

std::string Driver::EnterBattle(int stageId, const std::string& scene) {
    // The battle itself is set up as the battle tests set it up; its food-fight variant below.
    if (scene == "Battle") return Field::Enter(stageId, [this] { Step(); });
    if (!data::GlobalState::isLoaded) {
        if (auto fault = data::ImportTables()) return "the tables did not load: " + *fault;
        data::GlobalState::isLoaded = true;
    }
    if (stageId < 0 || !data::GlobalState::stageStageDatas ||
        stageId >= static_cast<int>(data::GlobalState::stageStageDatas->size()))
        return fmt::format("no stage {}", stageId);
    // A loaded slot plays its own line-up; without one the battle takes a new player's.
    if (auto saved = data::GlobalState::savedSlot; saved && saved->Stage()) {
        battle::BattleSlot::Preset().reset();
        saved->Stage()->currentStageId = stageId;
    } else {
        battle::BattleSlot::Preset() = battle::BattleSlot::Fresh(stageId);
    }
    auto& world = engine::World::Get();
    auto list = world.BuildList();
    auto at = std::find(list.begin(), list.end(), scene);
    if (at == list.end()) {
        list.push_back(scene);
        world.SetBuildList(list);
        at = list.end() - 1;
    }
    world.LoadScene(static_cast<int>(at - list.begin()));
    Step();
    return {};
}

// The battle's state by its name, as `result` names them.
std::string Driver::BattleIs(const std::string& state) {
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm) return "no battle is running";
    const auto& states = FightStates();
    auto it = states.find(state);
    if (it == states.end()) return "no battle state " + state;
    if (bm->currentBattleState != it->second)
        return fmt::format("the battle is in state {}, not {}", static_cast<int>(bm->currentBattleState),
                           state);
    return {};
}

std::string Driver::Autoplay(float seconds) {
    // A second finger holds the walk button while the first taps the rest.
    constexpr int kWalkFinger = 2;
    Autoplayer::Hands hands;
    hands.tap = [this](engine::Object& button) {
        engine::Vec2 at;
        if (auto problem = PointAt(button, at); !problem.empty()) return problem;
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, at));
        Step();
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, at));
        return std::string();
    };
    hands.press = [this](engine::Object& button) {
        engine::Vec2 at;
        if (auto problem = PointAt(button, at); !problem.empty()) return problem;
        walkAt_ = at;
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, at, kWalkFinger));
        return std::string();
    };
    hands.release = [this] {
        engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, walkAt_, kWalkFinger));
    };
    hands.step = [this] {
        Step();
        return !Stopping();
    };
    Autoplayer player(hands, autoplayForStars);
    std::string problem = player.Play(seconds);
    lastDeployed = player.Deployed();
    std::printf("%s\n", player.Summary().c_str());
    return problem;
}

namespace {

// All of Normal won with three stars, every ally and deploy slot open, a full purse and three of
// every item: a player who can open any screen with something on it.
void MakeVeteran(save::SavedSlotInfo& info) {
    using data::GlobalState;
    auto& slot = *GlobalState::savedSlot;
    auto stage = slot.Stage();
    const data::StageStageData* last = nullptr;
    for (auto& row : *GlobalState::stageStageDatas) {
        if (row.Difficulty != data::DifficultyEnumData::Normal) continue;
        stage->SetStageCleared(row.ID, true, 1, 90.f, 3, {}, true);
        if (row.StageType == data::StageTypeEnumData::Battle) last = &row;
    }
    save::Stage::SaveData();
    if (last) {
        info.difficulty = last->Difficulty;
        info.chapter = last->Chapter;
        info.stage = last->StageNum;
    }
    auto allies = slot.AllyMinion();
    for (int id : allies->statDic.Keys()) {
        auto stat = allies->statDic[id];
        stat.isUnLock = true;
        allies->statDic.Set(id, stat, true);
    }
    if (allies->allyMinionSlotList)
        for (auto& deploy : *allies->allyMinionSlotList)
            deploy.isLock = false;
    save::AllyMinion::SaveData();
    auto inventory = slot.Inventory();
    inventory->wallet.SetGoldCnt(500000);
    inventory->wallet.SetAdCnt(30);
    inventory->wallet.SetMedalCnt(40);
    GlobalState::userStatus->SetRubyCnt(2000);
    if (GlobalState::itemItemInfoDatas)
        for (auto& item : *GlobalState::itemItemInfoDatas)
            if (static_cast<int>(item.Type) <= 6) save::Inventory::SetItemQty(item.Type, item.ID, 3, true);
    save::Inventory::SaveData();
}

} // namespace

// A declared field or operation of one component, named "Type.member", on the first object whose
// path ends so: "set" writes a field, "call" runs an operation, "refuse" runs one that must fail
// (a refusal is what is wanted there, so nothing is logged), "expect field" compares a field.
std::string Driver::Member(const std::string& verb, const std::vector<std::string>& a) {
    bool expect = verb == "expect";
    const std::string& path = a[expect ? 1 : 0];
    const std::string& member = a[expect ? 2 : 1];
    std::string value;
    for (size_t i = expect ? 3 : 2; i < a.size(); ++i)
        value += (value.empty() ? "" : " ") + a[i];
    auto all = FindAll(path);
    if (all.empty()) return "no object " + path;
    size_t dot = member.find('.');
    if (dot == std::string::npos) return member + " is not Type.member";
    std::string typeName = member.substr(0, dot), name = member.substr(dot + 1);
    const engine::TypeInfo* type = engine::FindType(typeName);
    if (!type) return "no component type " + typeName;
    engine::Component* component = nullptr;
    for (auto* o : all)
        if (!component) component = o->Get(*type);
    if (!component) return path + " has no " + typeName;
    if (verb == "call" || verb == "refuse") {
        const engine::OperationInfo* op = type->FindOperation(name);
        if (!op) return typeName + " has no operation " + name;
        engine::Value arg;
        if (op->takesArgument) arg = value;
        if (verb == "refuse") {
            try {
                op->call(*component, arg);
            } catch (const std::exception&) {
                Step();
                return {};
            }
            return member + " went through";
        }
        engine::World::RunCallback(*component, name.c_str(), [&] { op->call(*component, arg); });
        Step();
        return {};
    }
    const engine::FieldInfo* field = type->FindField(name);
    if (!field || !field->format) return typeName + " has no field " + name;
    if (expect) {
        std::string now = field->format(*component);
        return now == value ? std::string() : member + " is " + now + ", not " + value;
    }
    if (!field->parse) return member + " cannot be typed in";
    engine::World::RunCallback(*component, "set", [&] { field->parse(*component, value); });
    return {};
}

std::string Driver::GoTo(const std::string& scene) {
    auto& world = engine::World::Get();
    auto list = world.BuildList();
    auto at = std::find(list.begin(), list.end(), scene);
    if (at == list.end()) return "no scene " + scene + " in the build list";
    int index = static_cast<int>(at - list.begin());
    if (shell::MgmtScene::instance)
        shell::MgmtScene::instance->MoveScene(index);
    else
        world.LoadScene(index);
    return Until(
        [&] {
            // Arrived once the scene is loaded and the fade over it has lifted.
            auto* manager = shell::MgmtScene::instance.Get();
            return world.ActiveScene().Name() == scene && (!manager || !manager->loaderBG->ActiveSelf());
        },
        "scene " + scene);
}

std::string Driver::Language(const std::string& code) {
    using data::GlobalState;
    if (auto problem = Until([] { return GlobalState::settings != nullptr; }, "the settings");
        !problem.empty())
        return problem;
    GlobalState::settings->SetLang(code == "en" ? data::LangCodeEnumData::EN : data::LangCodeEnumData::KR);
    // Screens fill their texts when they start, as after a change in the settings tab: load the
    // screen again so that every label is in the new language.
    auto& world = engine::World::Get();
    std::string scene = world.ActiveScene().Name();
    if (scene == "Loading") return {};
    auto list = world.BuildList();
    auto at = std::find(list.begin(), list.end(), scene);
    if (at == list.end()) return {};
    world.LoadScene(static_cast<int>(at - list.begin()));
    Step(2);
    return {};
}

std::string Driver::Given(const std::string& who) {
    using data::GlobalState;
    if (who == "drill") {
        // A player who finished the drill once, in some slot: new slots offer to skip it.
        if (auto problem = Until([] { return GlobalState::userStatus != nullptr; }, "the player's status");
            !problem.empty())
            return problem;
        for (auto phase : {data::PhaseTypeEnumData::Phase1, data::PhaseTypeEnumData::Phase2,
                           data::PhaseTypeEnumData::Phase3, data::PhaseTypeEnumData::Phase4})
            GlobalState::userStatus->tutorial.firstPhaseClear[phase] = true;
        save::UserStatus::ForceSaveData();
        return {};
    }
    // Loading is over once its start button is offered (or the game is already past it).
    auto loaded = [] {
        bool past = engine::World::Get().ActiveScene().Name() != "Loading" || FindShown("startBtn/on");
        return past && shell::MgmtScene::instance && GlobalState::userStatus && GlobalState::settings &&
               data::HasRows(GlobalState::stageStageDatas);
    };
    if (auto problem = Until(loaded, "the loading"); !problem.empty()) return problem;
    // A returning player: the story seen and the terms agreed to.
    GlobalState::userStatus->SetIsDoneOpeningWatch(true);
    auto& policy = GlobalState::userStatus->policy;
    policy.isPrivacy = policy.isTerms = true;
    policy.SetData();
    save::UserStatus::ForceSaveData();
    if (auto problem = GoTo("SaveSlot"); !problem.empty()) return problem;
    Step(2);
    shell::SlotItem* empty = nullptr;
    for (auto* o : FindAll("Box/btnGameNew"))
        if (o->ActiveInHierarchy() && !empty) empty = o->GetInParent<shell::SlotItem>();
    if (!empty) return "no empty save slot";
    empty->OnTouchNewGame();
    int slotId = GlobalState::currentSaveSlotId;
    auto* info =
        GlobalState::savedSlotInfoList ? GlobalState::savedSlotInfoList->GetListData(slotId) : nullptr;
    if (!info || !GlobalState::savedSlot) return "the new game made no slot";
    for (auto phase : {data::PhaseTypeEnumData::Phase1, data::PhaseTypeEnumData::Phase2,
                       data::PhaseTypeEnumData::Phase3, data::PhaseTypeEnumData::Phase4})
        info->SetPhaseData(phase, true);
    if (who == "veteran") MakeVeteran(*info);
    save::SavedSlotInfoList::SaveData();
    return Until(
        [] {
            return engine::World::Get().ActiveScene().Name() == "Lobby" &&
                   !shell::MgmtScene::instance->loaderBG->ActiveSelf();
        },
        "scene Lobby");
}

// The raid's odds for this run: a band's defeat chance, or the chance that a clear brings a raid.
std::string Driver::SetChance(const std::string& what, float value) {
    auto& rows = data::GlobalState::stageDefaultValueDatas;
    if (!rows || rows->size() < 4) return "the stage default values are not loaded";
    using Key = data::StageDefaultKeyEnumData;
    auto set = [&](Key key) { (*rows)[static_cast<size_t>(key)].Value = value; };
    if (what == "knights") set(Key::CreditKnightsDefeatChance);
    if (what == "brotherhood") set(Key::CheapBrotherhoodDefeatChance);
    if (what == "raid") {
        set(Key::EmpireRaidNormalChance);
        set(Key::EmpireRaidHardChance);
    }
    return {};
}

std::string Driver::Duel(const std::vector<std::string>& a) {
    auto saved = data::GlobalState::savedSlot;
    if (!saved || !saved->Stage()) return "no save slot is loaded";
    if (a[0] == "enter") {
        saved->Stage()->currentStageId = std::stoi(a[1]);
        saved->Stage()->currentFireFightId = std::stoi(a[2]);
        constexpr int kFireFight = static_cast<int>(data::SceneEnumData::FireFight);
        if (shell::MgmtScene::instance)
            shell::MgmtScene::instance->OnPushHistory(kFireFight, true);
        else
            engine::World::Get().LoadScene(kFireFight);
        Step();
        return {};
    }
    if (a[0] == "adcoins") {
        saved->Inventory()->wallet.SetAdCnt(std::stoi(a[1]));
        if (auto* rules = campaign::duel::FireFightManager::instance.Get()) rules->RefreshAdCoinStatus();
        return {};
    }
    auto* rules = campaign::duel::FireFightManager::instance.Get();
    if (!rules) return "no duel is on";
    if (a[0] == "accuracy") {
        rules->fightInfoData.Accuracy = std::stof(a[1]);
        return {};
    }
    // The first cell, in reading order, that is still open and holds what was asked for.
    for (int r = 0; r < campaign::duel::kGridRows; ++r)
        for (int c = 0; c < campaign::duel::kGridCols; ++c) {
            bool ship = rules->cannonInfo[r][c] != 0;
            bool corner = (r == 0 || r == campaign::duel::kGridRows - 1) &&
                          (c == 0 || c == campaign::duel::kGridCols - 1);
            bool wanted = a[1] == "edge" ? corner : (a[1] == "hit") == ship;
            std::string path = fmt::format("enemyBtn/btn_{0}_{1}", r, c);
            if (!wanted || !FindShown(path)) continue;
            engine::Vec2 at;
            if (auto problem = PointAt(path, at); !problem.empty()) return problem;
            engine::Input::InjectPointer(Pointer(engine::PointerEvent::Down, at));
            Step();
            engine::Input::InjectPointer(Pointer(engine::PointerEvent::Up, at));
            Step();
            return {};
        }
    return "no open cell for duel fire " + a[1];
}

// Sets the live volumes and mutes as the settings screen does, while any screen is shown.
std::string Driver::Sound(const std::vector<std::string>& a) {
    auto* audio = shell::AudioManager::instance.Get();
    if (!audio) return "no sound service is running";
    if (a[0] == "mute") {
        bool on = a[2] == "on";
        if (a[1] == "music") {
            audio->currentVolume.mute.isBg = on;
            audio->bgmAudio->SetMute(on);
        } else {
            audio->currentVolume.mute.isSfx = on;
            audio->OnSFXSoundMute();
        }
        return {};
    }
    float volume = std::stof(a[1]);
    if (a[0] == "music")
        audio->BGMSoundVolumeChange(volume);
    else
        audio->SFXSoundVolumeChange(volume);
    return {};
}

std::string Driver::Cloud(const std::string& where) {
    namespace fs = std::filesystem;
    nlohmann::json services = nlohmann::json::object();
    if (where == "folder") {
        services["cloudFolder"] = (home / "cloud-shelf").string();
    } else {
        // One server for the whole script: a restart replaces this process, not its children.
        static std::unique_ptr<net::DavServer> server;
        fs::path dir = home / "dav";
        int port = 0;
        std::ifstream(dir / "port") >> port;
        if (port == 0 || !net::DavServer::Answers(port)) {
            if (!net::DavServer::Available()) return "cloud dav needs nginx";
            server = std::make_unique<net::DavServer>(dir, kDavEmail, kDavPassword);
            if (!server->Running()) return "nginx did not start; see " + (dir / "error.log").string();
            port = server->Port();
        }
        services["cloudUrl"] = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    std::ofstream(app_.GetOptions().userDir / "services.json") << services.dump(2);
    return {};
}

void StartAgain(std::vector<std::string> args) {
    std::vector<char*> raw;
    raw.reserve(args.size() + 1);
    for (auto& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv("/proc/self/exe", raw.data());
    std::perror("kestrava-drive: restart");
}

int Driver::Run(const std::vector<Command>& commands, size_t from, const std::string& scriptName,
                const std::function<void(size_t next)>& onRestart) {
    for (size_t i = from; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.verb == "restart") {
            std::fflush(stdout);
            restartFolder.clear();
            if (!c.args.empty()) {
                // Another machine: its own data folder, with the same services file.
                restartFolder = c.args[0] == "." ? home : home / c.args[0];
                std::error_code error;
                std::filesystem::create_directories(restartFolder, error);
                auto services = app_.GetOptions().userDir / "services.json";
                if (std::filesystem::exists(services) && restartFolder != app_.GetOptions().userDir)
                    std::filesystem::copy_file(services, restartFolder / "services.json",
                                               std::filesystem::copy_options::overwrite_existing, error);
            }
            onRestart(i + 1);
            return 1; // only reached when the new process could not be started
        }
        std::string problem = Execute(c);
        if (problem.empty() && !errorsAllowed && engine::ErrorCount() > 0)
            problem = fmt::format("{} engine error(s) were logged", engine::ErrorCount());
        if (!problem.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n  failed: %s\n", scriptName.c_str(), c.line, c.text.c_str(),
                         problem.c_str());
            return 1;
        }
    }
    if (errorsAllowed) std::printf("%d engine error(s) were logged\n", engine::ErrorCount());
    return 0;
}

} // namespace drive
