#pragma once
/// Graphic: a widget that draws something in its rect (images, texts). Graphics with
/// `raycastTarget` set take touches: the uppermost one under a pointer swallows it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class Painter;

class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type) {
        type.Field("color", &Graphic::color);
        type.Field("raycastTarget", &Graphic::raycastTarget);
    }

    Color color = Color::White();
    bool raycastTarget = true;

    virtual void Paint(Painter& painter) {}
    /// The rect in the object's own space, as the layout placed it.
    const Rect& LocalRect() const;
};

} // namespace engine::ui
