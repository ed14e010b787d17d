#pragma once
/// PooledEffect: a pooled picture that lives as long as its own clip, such as a tombstone or a
/// hit spark. The clip's last event hands the object back to its pool; nothing else does.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace units {

class PooledEffect : public engine::Component {
public:
    static void Describe(engine::Type<PooledEffect>& type) {
        type.Operation("InActivate", &PooledEffect::InActivate);
    }

    void InActivate();
};

} // namespace units
