#pragma once
/// GraphicRaycaster: lets a canvas take touches. Switch it off and the canvas neither takes nor
/// blocks them (a scene being left, for instance), though it still draws.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class GraphicRaycaster : public Component {
public:
    static void Describe(Type<GraphicRaycaster>&) {}
};

} // namespace engine::ui
