#pragma once
/// Camera: an orthographic view of the world, looking along +z from its object's position, so
/// smaller z is in front and nothing is clipped by distance. At the 1280x720 reference a camera of
/// the default size shows 10 x 5.625 units (128 window pixels a unit at that size); a wider or
/// taller window shows more, never less. `viewport` (0..1 of the window, y up) lets a second camera
/// draw into part of the window, for cut scenes; cameras draw by `depth`, smallest first.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::render {

class Camera : public Component {
public:
    static constexpr float kPixelsPerUnit = 128;
    static constexpr float kReferenceHalfHeight = 720.0f / 2 / kPixelsPerUnit; // 2.8125

    static void Describe(Type<Camera>& type);

    /// Half the view's height in units at the reference canvas height; scales the view.
    float orthographicSize = kReferenceHalfHeight;
    Rect viewport{0, 0, 1, 1};
    float depth = 0;
    bool clear = false; // clears its viewport to `background` before drawing
    Color background = Color::FromBytes(0x1e, 0x1b, 0x2e);

    /// The camera tagged "MainCamera" (first active one), else the first active camera.
    static Camera* Main();
    /// Every active and enabled camera, by depth (stable for equal depths).
    static std::vector<Camera*> AllByDepth();
    /// The same into `out`, for a list kept from frame to frame.
    static void AllByDepth(std::vector<Camera*>& out);
    /// Of cameras listed in hierarchy order, keeps the active and enabled ones, by depth.
    static void KeepDrawingByDepth(std::vector<Camera*>& cameras);

    /// The viewport in window pixels (x, y from the top-left), for a window of `window` pixels.
    Rect PixelRect(Vec2 window) const;
    /// The size of the view in world units for a window of `window` pixels.
    Vec2 ViewSize(Vec2 window) const;
    /// The world rectangle the camera sees (lower-left corner and size).
    Rect ViewRect(Vec2 window) const;
    /// World units to window pixels (y down), for the current window.
    Vec2 WorldToWindow(Vec2 world) const;
    /// Window pixels a world unit covers.
    float PixelsPerUnit(Vec2 window) const;
};

} // namespace engine::render
