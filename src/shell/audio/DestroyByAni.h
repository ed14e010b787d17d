#pragma once
/// DestroyByAni: a clip's last event hides the object it plays on (a burst or a popped label that
/// has finished), so that it can be shown again later.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class DestroyByAni : public engine::Component {
public:
    static void Describe(engine::Type<DestroyByAni>& type) {
        type.Operation("destroySelf", &DestroyByAni::destroySelf);
    }

    void destroySelf();
};

} // namespace shell
