/*
 * Turns SDL events and injected ones into a single Event form and applies them to one shared state
 * that the getters read. Pump does this once a frame: it forgets the last frame's presses and
 * releases, drains SDL's queue through Translate, then applies what was injected. Held keys last
 * until their release, while pointer events and text pile up across frames until a Take call
 * empties them.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>
#include <variant>

namespace engine {

namespace {

struct KeyEvent {
    std::string key;
    bool down;
};
struct TextEvent {
    std::string text;
};
struct FocusEvent {
    bool focused;
};
struct QuitEvent {};
using Event = std::variant<KeyEvent, PointerEvent, TextEvent, FocusEvent, QuitEvent>;

struct InputState {
    // Names are stored in lower case and the getters do not convert theirs, so a look-up for
    // "Space" finds nothing. The transparent comparison lets them search by string_view without
    // building a string.
    std::set<std::string, std::less<>> held, down, up;
    std::vector<Event> injected;
    std::vector<PointerEvent> pointers;
    std::string text;
    Vec2 mouse;
    bool pointerWentDown = false; // this frame, the first press of any pointer
    Vec2 downPosition;
    // SDL's finger ids mapped to small ids of our own; these start at 1 because 0 is the mouse.
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
    std::function<bool(const SDL_Event&)> eventHook;
    bool systemAdded = false;
};

InputState& State() {
    static InputState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
    // non-ASCII key names can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Apply(const Event& event) {
    auto& s = State();
    if (auto* k = std::get_if<KeyEvent>(&event)) {
        if (k->down) {
            // Only a change of state counts. A second down for a key already held is no new press,
            // and an up for a key that was not held is no release.
            if (s.held.insert(k->key).second) s.down.insert(k->key);
        } else if (s.held.erase(k->key)) {
            s.up.insert(k->key);
        }
    } else if (auto* p = std::get_if<PointerEvent>(&event)) {
        // Touches leave the mouse position alone.
        if (p->id == 0) s.mouse = p->position;
        if (p->kind == PointerEvent::Down && !s.pointerWentDown) {
            s.pointerWentDown = true;
            s.downPosition = p->position;
        }
        s.pointers.push_back(*p);
    } else if (auto* t = std::get_if<TextEvent>(&event)) {
        s.text += t->text;
    } else if (auto* f = std::get_if<FocusEvent>(&event)) {
        // Losing the window is the application's pause; getting it back resumes.
        World::Get().SendApplicationPause(!f->focused);
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Engine::Get().RequestQuit();
    }
}

/// Window coordinates to drawing pixels: they differ on high-density screens.
Vec2 ToPixels(float x, float y) {
    auto& renderer = render::Renderer::Get();
    SDL_Window* window = renderer.Window();
    if (!window) return {x, y};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Vec2 size = renderer.WindowSize();
    // A window without area would divide by zero below; the coordinates then pass through
    // unscaled. For a window 800 wide drawn at 1600 pixels, x 100 becomes 200.
    if (w <= 0 || h <= 0) return {x, y};
    return {x * size.x / static_cast<float>(w), y * size.y / static_cast<float>(h)};
}

void Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        Apply(QuitEvent{});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Apply(FocusEvent{false});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Apply(FocusEvent{true});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The system's auto-repeat of a held key is dropped here, before it becomes an event.
        if (e.key.repeat) break;
        Apply(KeyEvent{Lower(SDL_GetKeyName(e.key.keysym.sym)), e.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT:
        Apply(TextEvent{e.text.text});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as touches; the copies SDL makes of them as mouse clicks are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Apply(PointerEvent{0,
                           e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up,
                           ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                           {}});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Apply(PointerEvent{0,
                           PointerEvent::Move,
                           ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                           {}});
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The wheel event is placed at the last known mouse position, so the UI can tell what lies
        // under it.
        Apply(PointerEvent{0, PointerEvent::Wheel, State().mouse, {e.wheel.preciseX, e.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto& s = State();
        auto it = s.fingers.find(e.tfinger.fingerId);
        // A move or release of a finger with no recorded press, for example one still down across
        // a Reset, is ignored.
        if (it == s.fingers.end()) {
            if (e.type != SDL_FINGERDOWN) break;
            it = s.fingers.emplace(e.tfinger.fingerId, s.nextFinger++).first;
        }
        // Copied out first, since erasing the finger invalidates the iterator.
        int id = it->second;
        if (e.type == SDL_FINGERUP) s.fingers.erase(it);
        // Numbering restarts only when no finger is left. With 1 and 2 down, lifting 1 and
        // touching again gives 3, so an id in use is not handed out twice.
        if (s.fingers.empty()) s.nextFinger = 1;
        Vec2 size = render::Renderer::Get().WindowSize();
        auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Down
                    : e.type == SDL_FINGERUP ? PointerEvent::Up
                                             : PointerEvent::Move;
        // SDL gives touch positions as fractions of the window, so 0.5 across 1920 pixels is 960;
        // ToPixels is not needed.
        Apply(PointerEvent{id, kind, {e.tfinger.x * size.x, e.tfinger.y * size.y}, {}});
        break;
    }
    default:
        break;
    }
}

} // namespace

void Input::Pump() {
    auto& s = State();
    // Only the per-frame marks are cleared; untaken pointer events and text stay.
    s.down.clear();
    s.up.clear();
    s.pointerWentDown = false;
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!s.eventHook || !s.eventHook(e)) Translate(e);
    }
    // The list is moved out before it is applied, because applying an event can run game code,
    // such as the pause handlers. Anything that code injects waits for the next Pump instead of
    // growing the vector being walked.
    auto injected = std::move(s.injected);
    s.injected.clear();
    for (const Event& e : injected)
        Apply(e);
}

bool Input::GetKeyDown(std::string_view key) {
    return State().down.contains(key);
}
bool Input::GetKey(std::string_view key) {
    return State().held.contains(key);
}
bool Input::GetKeyUp(std::string_view key) {
    return State().up.contains(key);
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    // Hands over the queue and leaves an empty one, so a second call in the same frame gets
    // nothing.
    return std::exchange(State().pointers, {});
}

std::string Input::TakeText() {
    return std::exchange(State().text, {});
}

Vec2 Input::MousePosition() {
    return State().mouse;
}

std::optional<Vec2> Input::PointerDownThisFrame() {
    // The flag decides, since downPosition still holds the last press from an earlier frame.
    if (!State().pointerWentDown) return std::nullopt;
    return State().downPosition;
}

void Input::InjectKeyDown(std::string_view key) {
    State().injected.push_back(KeyEvent{Lower(key), true});
}
void Input::InjectKeyUp(std::string_view key) {
    State().injected.push_back(KeyEvent{Lower(key), false});
}
void Input::InjectKeyPress(std::string_view key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}
void Input::InjectPointer(const PointerEvent& event) {
    State().injected.push_back(event);
}
void Input::InjectText(std::string_view utf8) {
    State().injected.push_back(TextEvent{std::string(utf8)});
}
void Input::InjectFocus(bool focused) {
    State().injected.push_back(FocusEvent{focused});
}
void Input::InjectQuit() {
    State().injected.push_back(QuitEvent{});
}

void Input::Reset() {
    // Registration and the hook outlive a reset. If the flag were lost, AddSystem could register
    // Pump again, and a second Pump in a frame would wipe the presses the first one found. Held
    // keys, fingers and injected events not yet applied are dropped.
    bool added = State().systemAdded;
    auto hook = std::move(State().eventHook);
    State() = InputState{};
    State().systemAdded = added;
    State().eventHook = std::move(hook);
}

void Input::SetEventHook(std::function<bool(const SDL_Event&)> hook) {
    State().eventHook = std::move(hook);
}

void Input::AddSystem() {
    if (State().systemAdded) return;
    State().systemAdded = true;
    Engine::Get().AddSystem(Phase::Input, [] { Pump(); });
}

} // namespace engine
