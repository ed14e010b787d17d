#pragma once
/// BattleCinematicMeteo: one meteor of the boss entrance. It falls along its own axes until it
/// leaves the field or reaches the ground, then bursts and hides itself; the entrance waits for
/// every meteor to be gone before the banner.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace units {

class BattleCinematicMeteo : public engine::Component {
public:
    static void Describe(engine::Type<BattleCinematicMeteo>& type) {
        type.Field("projectileVector", &BattleCinematicMeteo::projectileVector);
        type.Field("groundLocY", &BattleCinematicMeteo::groundLocY);
    }

    engine::Ref<engine::Object> projectile;
    engine::Ref<engine::Object> explosion;
    engine::Vec2 projectileVector{10, -20};
    float projectileSpeed = 0;
    float groundLocY = -1;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine CoBurst();
    bool ended = false;
};

} // namespace units
