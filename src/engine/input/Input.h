#pragma once
/// Input: the keyboard, the pointers (mouse and touches), text typing and the window's own events,
/// gathered once a frame in the Input phase. With a window open, SDL's events are read; tests and
/// the driver inject the same events without one.
///
/// Keys go by name: "a".."z", "0".."9", "left", "right", "up", "down", "space", "return",
/// "escape", "backspace", "tab", "f1".."f12". Escape is the back key. Pointer positions are window
/// pixels (y down); the mouse is pointer 0, touches get ids from 1.

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

struct PointerEvent {
    int id = 0;
    enum Kind { Down, Move, Up, Wheel } kind = Down;
    Vec2 position; // window pixels, y down
    Vec2 wheel;    // for Wheel: x right, y away from the player
};

class Input {
public:
    /// Reads the window's events (when a window is open) and applies the injected ones; the
    /// frame's key changes are reset first. Runs in the Input phase.
    static void Pump();

    /// Pressed this frame / held / released this frame.
    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static bool BackPressed() { return GetKeyDown("escape"); }

    /// The pointer events since the last call, oldest first; the UI's event system takes them.
    static std::vector<PointerEvent> TakePointerEvents();
    /// Text typed since the last call (UTF-8).
    static std::string TakeText();
    /// Where the mouse last was, window pixels.
    static Vec2 MousePosition();
    /// Where a pointer first went down this frame (window pixels), or nullopt when none did.
    static std::optional<Vec2> PointerDownThisFrame();

    // Injection (tests and the driver): applied at the next Pump, in order.
    static void InjectKeyDown(std::string_view key);
    static void InjectKeyUp(std::string_view key);
    /// Down then up in one frame still reads as pressed and released that frame.
    static void InjectKeyPress(std::string_view key);
    static void InjectPointer(const PointerEvent& event);
    static void InjectText(std::string_view utf8);
    static void InjectFocus(bool focused);
    static void InjectQuit();

    /// A tool drawn over the game (the developer inspector) sees each window event first; when
    /// the hook returns true the game does not see it.
    static void SetEventHook(std::function<bool(const SDL_Event&)> hook);

    static void Reset();
    /// Joins the frame loop's Input phase. Safe to call more than once.
    static void AddSystem();
};

} // namespace engine
