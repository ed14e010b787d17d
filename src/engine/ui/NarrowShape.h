#pragma once
/// NarrowShape: another place and size for its object on a canvas narrower than `below` units (a
/// 4:3 window is 960 units wide, 16:9 is 1280), so that a screen can rearrange what no longer fits
/// side by side. Either of `at` and `size` may be left out to keep the layout's own. With `room`
/// the object is, at any width, no wider than its parent less that many units (a wide dialog on a
/// 4:3 window). With `x` only the position across changes, and the height stays whatever the
/// object's own code makes it (a board that bobs). The layout pass applies it before it places the
/// object, and puts the layout's own values back on a wide canvas.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <optional>

namespace engine::ui {

class NarrowShape : public Component {
public:
    static void Describe(Type<NarrowShape>& type);

    float below = 1100;
    Vec2 at{kUnset, kUnset};
    Vec2 size{kUnset, kUnset};
    float room = kUnset;
    float x = kUnset;

    /// Sets the object's anchored position and size for a canvas `canvasWidth` units wide, inside
    /// a parent `parentWidth` wide.
    void Apply(float canvasWidth, float parentWidth);

private:
    static constexpr float kUnset = -1e9f;
    struct Shape {
        Vec2 at, size;
    };
    std::optional<Shape> wide; // the layout's own, kept the first time the shape is changed
};

} // namespace engine::ui
