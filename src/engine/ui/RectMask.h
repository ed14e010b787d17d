#pragma once
/// RectMask: clips what its object's children draw to its rect, and lets no touch reach them
/// outside it (the viewport of a scroll view).

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class RectMask : public Component {
public:
    static void Describe(Type<RectMask>&) {}
};

} // namespace engine::ui
