#pragma once
/// AirbourneBattleManager: sits on the parachute company and drops it in the middle of the view:
/// at the camera's x, in its own lane's height and depth, with the transport's pass and the chute
/// (`AirborneDrop`) to show it coming.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class AirbourneBattleManager : public engine::Component {
public:
    static void Describe(engine::Type<AirbourneBattleManager>& type) {
        type.Operation("Init", &AirbourneBattleManager::Init);
    }

    void OnEnable() override { Init(); }
    void Init();
};

} // namespace battle
