#pragma once
/// DestroyIt: removes a one-off object (a spent effect) a set time after it starts.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class DestroyIt : public engine::Component {
public:
    static void Describe(engine::Type<DestroyIt>& type) {
        type.Field("DestroySelfTime", &DestroyIt::DestroySelfTime);
        type.Operation("DestroySelf", &DestroyIt::DestroySelf);
    }

    float DestroySelfTime = 0;

    void Start() override;
    void DestroySelf();
};

} // namespace shell
