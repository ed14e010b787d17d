#pragma once
/// AllyCarrierManager: the ally wagon of the food fight. It waits for the battle's stage, then
/// idles; while walking it closes on the enemy wagon, and it stores up to ten drawn items. What
/// sets it walking, and what its end means, the game does not decide yet.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <vector>

namespace engine {
class Animator;
}

namespace campaign::foodfight {

class AllyCarrierManager : public engine::Component {
public:
    enum class State { Idle = 0, Walk = 1, Die = 2 };
    struct Position {
        engine::Ref<engine::Object> forward, cargo;
    };
    struct StatInfo {
        float currentHp = 0;
        float moveSpeed = 0;
        engine::Ref<engine::Animator> carAnim, itemAnim;
    };

    static void Describe(engine::Type<AllyCarrierManager>& type);
    static inline engine::Ref<AllyCarrierManager> instance;

    State currentState = State::Idle;
    bool isDie = false;
    Position carPos;
    StatInfo stat;
    engine::Ref<engine::Object> HpMg;
    std::vector<int> haveItemList;
    float moveSpeed = 1; // layout units a second, copied into the stats on waking

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    void Move();
    void MoveStop();
    void GetItem();
    void Die();

private:
    engine::Routine CoWaitForStage();
    engine::Routine CoShowItemCount();
    engine::Routine CoMoveAgain();
};

} // namespace campaign::foodfight
