#pragma once
/// AllyFoodManManager: a food man of the food fight. He walks out to the enemy wagon's cargo
/// point and back to ours at his unit row's speed, and on his death leaves a grave marker and
/// gives back his headcount once. Nothing in the game sends him walking yet.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace engine {
class Animator;
}

namespace campaign::foodfight {

class AllyFoodManManager : public engine::Component {
public:
    enum class State { Idle = 0, ForwardWalk = 1, BackWalk = 2, GetItem = 3, SetItem = 4, Die = 5 };
    struct Stat {
        float walkSpeed = 0;
        int count = 0;
    };

    static void Describe(engine::Type<AllyFoodManManager>& type) {
        type.Field("unitId", &AllyFoodManManager::unitId);
    }

    /// The unit row of the Pantry Porter: his speed and headcount.
    int unitId = 31;
    State currentState = State::Idle;
    Stat stat;
    engine::Ref<engine::Animator> anim;
    bool isDie = false, hasDead = false;

    void Start() override;
    void Update() override;

    void Init();
    void Idle();
    void ForwardWalk();
    void BackWalk();
    void GetItem();
    void SetItem();
    void Die();
    void Move(bool isBack);

private:
    void Trigger(const char* name);
};

} // namespace campaign::foodfight
