#pragma once
/// PopIn: each time its object is shown it grows from a little small to a touch too big and
/// settles, in real time (dialogs open over a paused battle).

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class PopIn : public Component {
public:
    static void Describe(Type<PopIn>& type) { type.Field("duration", &PopIn::duration); }
    float duration = 0.2f;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoPop();
};

} // namespace engine::ui
