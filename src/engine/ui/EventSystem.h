#pragma once
/// EventSystem: turns pointer events into widget events. Each event is hit-tested from the top:
/// canvases by sort order, then widgets by drawing order, so the uppermost graphic that takes
/// touches swallows it, even when it belongs to no widget (a dialog's panel). The widget that
/// took a pointer's down gets its up; mouse and several touches are followed apart.
///
/// The test driver uses HitTest and TapPoint, so a tap it makes goes where a finger would.

#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <optional>

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;

class EventSystem {
public:
    /// The Input-phase system: lays the canvases out, then handles the frame's pointer events.
    static void Process();
    /// Handles one pointer event at once (tests and the driver).
    static void Dispatch(const PointerEvent& event);

    /// The uppermost object under a window point whose graphic takes touches, or nullptr.
    static Object* HitTest(Vec2 windowPixels);
    /// Whether a touch can reach an object, and if not, what stands in the way.
    struct Reach {
        enum Kind {
            Reached,   // a touch at `point` lands on it
            Hidden,    // it, or its canvas, is not shown
            Clipped,   // a mask around it (a scroll view's viewport) cuts it away
            OffWindow, // no part of it lies in the window
            Covered,   // something else takes the touch at `point`
        } kind = Hidden;
        Vec2 point;              // the centre of its visible part, in window pixels
        Object* cover = nullptr; // when covered, what takes the touch there (null: nothing does)
        /// Whether the cover is, or lies on, something that takes touches over the whole window
        /// and does not hold the object: a dialog's shade, a blocker while the screen is busy.
        bool coverFills = false;
    };
    static Reach ReachOf(Object& object);
    /// Whether the object's rect spreads over the whole window.
    static bool FillsWindow(const Object& object);
    /// The window point at the centre of the object's visible part when a touch there would reach
    /// it (or something inside it); nullopt when it is hidden, covered, clipped or off-screen.
    static std::optional<Vec2> TapPoint(Object& object);

    /// The selected object (the text field being typed into, the last pressed widget), or null.
    static Object* Selected();
    static void SetSelected(Object* object);

    /// Whether a pointer is held on this object's widget.
    static bool IsPressed(const Object& object);
    /// Forgets every pointer and the selection.
    static void Reset();

    /// The distance in canvas units a pointer must move before a drag starts.
    static constexpr float kDragThreshold = 10;
};

} // namespace engine::ui
