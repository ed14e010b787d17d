#pragma once
/// BtnCont: the cover over one of the prototype's spawn buttons. The gauges set its animation's
/// "noFood" to grey the button out while the food would not pay for it; the cover itself does
/// nothing.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace prototype {

class BtnCont : public engine::Component {
public:
    engine::Ref<engine::Animator> _anim;

    static void Describe(engine::Type<BtnCont>& type) {
        type.Field("_anim", &BtnCont::_anim);
        type.Operation("checkFood", &BtnCont::checkFood);
    }
    void checkFood() {}
};

} // namespace prototype
