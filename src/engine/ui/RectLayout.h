#pragma once
/// RectLayout: places every object of a canvas' tree from its anchors, pivot, anchored position and
/// size, parents before children, in sibling order; layout groups (rows, columns, grids) arrange
/// their children first. Runs before drawing, and before pointer events are hit-tested, so what
/// the player touches is where it is drawn.
///
/// Anchor names for the scene attribute `anchor`: center, top, bottom, left, right, top-left,
/// top-right, bottom-left, bottom-right (a point: the pivot follows it, so `at` measures from that
/// edge); stretch (all four sides); top-stretch, middle-stretch, bottom-stretch (full width);
/// stretch-left, stretch-center, stretch-right (full height). Give `pivot` after `anchor`.

#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;

class RectLayout {
public:
    /// Lays out every active canvas.
    static void LayoutAll();
    static void Layout(Canvas& canvas);
    /// Lays out one object's children inside its already placed rect.
    static void LayoutChildren(Object& parent);
    /// Places one object inside its parent's rect.
    static void Place(Object& object, const Rect& parentRect);

    /// Applies an anchor name (see above) to an object's transform.
    static void ApplyAnchor(Object& object, std::string_view name);
    /// Insets from the anchors of stretched sides: "l b r t" (or one number for all four).
    static void ApplyOffset(Object& object, std::string_view insets);
    /// Registers the layout attributes with the scene loader.
    static void RegisterAttributes();
};

} // namespace engine::ui
