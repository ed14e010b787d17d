#pragma once
/// EnemyCarrierManager: the enemy wagon of the food fight: where food men pick up and where the
/// ally wagon measures its distance. It stands idle.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/Type.h"

namespace campaign::foodfight {

class EnemyCarrierManager : public engine::Component {
public:
    enum class State { Idle = 0, Walk = 1, Die = 2 };
    struct Position {
        engine::Ref<engine::Object> back, cargo;
    };

    static void Describe(engine::Type<EnemyCarrierManager>& type) {
        type.Child("back", &EnemyCarrierManager::back, "Position/Back");
        type.Child("cargo", &EnemyCarrierManager::cargo, "Position/Cargo");
    }
    static inline engine::Ref<EnemyCarrierManager> instance;

    State currentState = State::Idle;
    Position carPos;

    void Awake() override {
        engine::ClaimInstance(instance, this);
        carPos = {back, cargo};
    }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }

private:
    engine::Ref<engine::Object> back, cargo;
};

} // namespace campaign::foodfight
