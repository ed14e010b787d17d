/*
 * Gives a graphic its object's transform rect by reference, not a copy.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"

namespace engine::ui {

const Rect& Graphic::LocalRect() const {
    return object().transform.rect;
}

} // namespace engine::ui
