#include "engine/ui/NarrowShape.h"

#include "engine/scene/Object.h"

namespace engine::ui {

void NarrowShape::Describe(Type<NarrowShape>& type) {
    type.Field("below", &NarrowShape::below);
    type.Field("at", &NarrowShape::at);
    type.Field("size", &NarrowShape::size);
}

void NarrowShape::Apply(float canvasWidth) {
    Transform& t = object().transform;
    if (!wide) wide = Shape{t.anchoredPosition, t.sizeDelta};
    const bool narrow = canvasWidth < below;
    t.anchoredPosition = narrow && at.x != kUnset ? at : wide->at;
    t.sizeDelta = narrow && size.x != kUnset ? size : wide->size;
}

} // namespace engine::ui
