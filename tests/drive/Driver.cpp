#include "drive/Driver.h"
#include "drive/Field.h"

#include "common/DateTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

#include "platform/AdService.h"
#include "platform/Network.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace drive {
namespace {

void Collect(engine::Object& o, const std::string& pathEnd, std::vector<engine::Object*>& out) {
    std::string path = o.Path();
    if (path == pathEnd || (path.size() > pathEnd.size() && path.ends_with(pathEnd) &&
                            path[path.size() - pathEnd.size() - 1] == '/'))
        out.push_back(&o);
    for (auto& child : o.Children())
        Collect(*child, pathEnd, out);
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

engine::PointerEvent Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at) {
    engine::PointerEvent e;
    e.id = 1; // a finger, as on the phone
    e.kind = kind;
    e.position = at;
    return e;
}

} // namespace

std::vector<engine::Object*> Driver::FindAll(const std::string& pathEnd) {
    std::vector<engine::Object*> out;
    for (auto* scene : engine::World::Get().Scenes())
        for (auto& root : scene->Roots())
            Collect(*root, pathEnd, out);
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

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        app_.Frame(kFrame, false);
}

std::string Driver::Until(const std::function<bool()>& done, const std::string& what) {
    int limit = static_cast<int>(std::lround(kUntilLimit / kFrame));
    for (int i = 0; i < limit; ++i) {
        if (done()) return {};
        Step();
        if (engine::ErrorCount() > 0) return {}; // reported by the caller
    }
    return done() ? std::string() : fmt::format("{} did not happen within {} s", what, kUntilLimit);
}

std::string Driver::PointAt(const std::string& path, engine::Vec2& point) {
    auto matches = FindAll(path);
    if (matches.empty()) return "no object " + path;
    engine::Object* shown = FindShown(path);
    if (!shown) return path + " is hidden";
    auto at = engine::ui::EventSystem::TapPoint(*shown);
    if (!at) return path + " cannot be reached: covered, clipped or off-screen";
    point = *at;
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
    if (c.verb == "expect") {
        engine::Object* o = FindShown(a[1]);
        if (!o) return FindAll(a[1]).empty() ? "no object " + a[1] : a[1] + " is hidden";
        auto* text = o->GetInChildren<engine::ui::Text>();
        if (!text) return a[1] + " shows no text";
        std::string shown = text->PlainText();
        if (shown != a[2]) return fmt::format("{} shows \"{}\"", a[1], shown);
        return {};
    }
    if (c.verb == "battle") return EnterBattle(std::stoi(a[0]));
    if (c.verb == "date") {
        // The network's time from now on: "date 2026-03-01 16:00:00" (UTC).
        auto at =
            common::ParsePattern(a[0] + " " + (a.size() > 1 ? a[1] : "00:00:00"), "yyyy-MM-dd HH:mm:ss");
        if (!at) return "date wants yyyy-MM-dd HH:mm:ss, not " + a[0];
        platform::Services::Get().Time().pinned = *at;
        return {};
    }
    if (c.verb == "network") {
        bool on = a[0] == "on";
        platform::Services::Get().Network().SetReachable(on);
        platform::Network::ForceReachable(on);
        platform::AdService::Get().online = on;
        return {};
    }
    if (c.verb == "tree") {
        std::fputs(Tree().c_str(), stdout);
        std::fflush(stdout);
        return {};
    }
    if (c.verb == "shot") {
        engine::ui::RectLayout::LayoutAll();
        return engine::render::Renderer::Get().Screenshot(a[0]) ? std::string() : "cannot write " + a[0];
    }
    return "unknown command " + c.verb;
}

std::string Driver::EnterBattle(int stageId) {
    return Field::Enter(stageId, [this] { Step(); });
}

int Driver::Run(const std::vector<Command>& commands, size_t from, const std::string& scriptName,
                const std::function<void(size_t next)>& onRestart) {
    for (size_t i = from; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.verb == "restart") {
            std::fflush(stdout);
            onRestart(i + 1);
            return 1; // only reached when the new process could not be started
        }
        std::string problem = Execute(c);
        if (problem.empty() && engine::ErrorCount() > 0)
            problem = fmt::format("{} engine error(s) were logged", engine::ErrorCount());
        if (!problem.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n  failed: %s\n", scriptName.c_str(), c.line, c.text.c_str(),
                         problem.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace drive
