#pragma once
/// AspectFrame: a fixed-size drawing board inside a rect of any shape. Its children are laid out
/// on `size` units as drawn, and the whole board is scaled evenly to fit inside the rect it is
/// given (`cover` false: everything on it stays in sight, the rect's spare room shows what lies
/// beyond the board's edges) or to fill it (`cover` true: the overhang is cut off). Pictures and
/// markers placed on one board stay on each other at every window shape.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class AspectFrame : public Component {
public:
    static void Describe(Type<AspectFrame>& type);

    Vec2 size{1280, 720};
    bool cover = false;

    /// Centres the board in `given` (the rect the layout gave its object, in the object's local
    /// units) and scales it; called by the layout pass before the children are placed.
    void Fit(const Rect& given);
};

} // namespace engine::ui
