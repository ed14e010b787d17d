#pragma once
/// Canvas: the root of a tree of widgets. It lays its tree out in canvas units (always 720 tall,
/// as wide as the window's shape makes it: 960 at 4:3, 1280 at 16:9, about 1700 at 21:9; y up) and
/// draws it over the world in window pixels. Layouts anchor to its edges to use the width given.
/// Canvases draw by `sortOrder` (larger on top, so a kept overlay above every scene's canvas),
/// then in scene order. In camera mode the canvas fills the viewport of `camera` instead of the
/// whole window, for cut scenes drawn into part of the screen.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <vector>

namespace engine::render {
class Camera;
}

namespace engine::ui {

class GraphicRaycaster;

/// Where a canvas sits in the window: its size in canvas units and how it maps to window pixels.
struct CanvasSpace {
    Vec2 size{1280, 720};
    float scale = 1;                // window pixels per canvas unit
    Rect viewport{0, 0, 1280, 720}; // window pixels, x and y from the top-left
    Vec2 ToWindow(Vec2 canvas) const {
        return {viewport.x + canvas.x * scale, viewport.y + viewport.h - canvas.y * scale};
    }
    Vec2 ToCanvas(Vec2 window) const {
        return {(window.x - viewport.x) / scale, (viewport.y + viewport.h - window.y) / scale};
    }
};

class Canvas : public Component {
public:
    enum class RenderMode { Overlay, Camera };
    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

    static void Describe(Type<Canvas>& type);

    int sortOrder = 0;
    RenderMode renderMode = RenderMode::Overlay;
    Ref<render::Camera> camera; // camera mode: the camera whose viewport the canvas fills

    /// The canvas' place in the current window.
    CanvasSpace Space() const;
    /// Maps an object of this canvas' tree into canvas units.
    Affine ToCanvas(const Object& object) const;

    /// Every active canvas, bottom first (sort order, then scene order, then hierarchy order).
    static std::vector<Canvas*> AllInDrawOrder();
    /// The same into `out`, for a list kept from frame to frame.
    static void AllInDrawOrder(std::vector<Canvas*>& out);
    /// The canvas an object belongs to (its nearest ancestor canvas), or nullptr.
    static Canvas* Of(const Object& object);

    /// The window size used when no window is open (tests and the headless driver).
    static void SetHeadlessWindowSize(Vec2 pixels);
    static Vec2 WindowSize();
};

} // namespace engine::ui
