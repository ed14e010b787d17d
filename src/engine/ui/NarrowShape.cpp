/*
 * Switches an object between its layout's own place and size and a narrow set, by canvas width.
 */
#include "engine/ui/NarrowShape.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine::ui {

void NarrowShape::Describe(Type<NarrowShape>& type) {
    type.Field("below", &NarrowShape::below);
    type.Field("at", &NarrowShape::at);
    type.Field("size", &NarrowShape::size);
    type.Field("room", &NarrowShape::room);
    type.Field("x", &NarrowShape::x);
}

void NarrowShape::Apply(float canvasWidth, float parentWidth) {
    Transform& t = object().transform;
    // Saved on the first call, before anything below overwrites it; later calls restore from this
    // copy.
    if (!wide) wide = Shape{t.anchoredPosition, t.sizeDelta};
    const bool narrow = canvasWidth < below;
    // Only what the narrow shape names is touched: a row or column places its children itself.
    if (at.x != kUnset) t.anchoredPosition = narrow ? at : wide->at;
    if (size.x != kUnset) t.sizeDelta = narrow ? size : wide->size;
    if (x != kUnset) t.anchoredPosition.x = narrow ? x : wide->at.x;
    // With both anchors at one x, sizeDelta.x is the width itself: 1000 wide, room 40, parent 960
    // gives 920.
    if (room != kUnset && t.anchorMin.x == t.anchorMax.x)
        t.sizeDelta.x = std::min(size.x != kUnset && narrow ? size.x : wide->size.x, parentWidth - room);
}

} // namespace engine::ui
