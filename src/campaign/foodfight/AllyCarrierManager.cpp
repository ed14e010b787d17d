/*
 * Runs the allied wagon as a small state machine polled in Update: standing, rolling or dying.
 * Start waits for the battle to know its stage before Init sets the wagon to Idle. Rolling
 * alternates between Move and a half-second rest through MoveStop and CoMoveAgain. Separately,
 * GetItem fills the wagon's load and passes the count to its animator.
 */
#include "campaign/foodfight/AllyCarrierManager.h"

#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "campaign/foodfight/EnemyCarrierManager.h"
#include "campaign/foodfight/FoodFightManager.h"
#include "campaign/foodfight/FoodFightRules.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/StaticInstance.h"

#include <cmath>

namespace campaign::foodfight {

void AllyCarrierManager::Describe(engine::Type<AllyCarrierManager>& type) {
    type.Field("moveSpeed", &AllyCarrierManager::moveSpeed);
}

// moveSpeed is copied into stat once here, and Move reads only the copy, so later changes to the
// field have no effect on rolling. Body or items objects that are not found leave their animators
// unset.
void AllyCarrierManager::Awake() {
    engine::ClaimInstance(instance, this);
    carPos.forward = object().Find("Position/Forward");
    carPos.cargo = object().Find("Position/Cargo");
    if (auto* body = object().Find("body")) stat.carAnim = body->Get<engine::Animator>();
    if (auto* items = object().Find("items")) stat.itemAnim = items->Get<engine::Animator>();
    HpMg = object().Find("HPBarAlly");
    stat.moveSpeed = moveSpeed;
}

void AllyCarrierManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AllyCarrierManager::Start() {
    StartRoutine(CoWaitForStage());
}

engine::Routine AllyCarrierManager::CoWaitForStage() {
    // A stageId of -1 means the stage is not set yet. The instance is fetched anew on each check,
    // so the battle manager may appear later than this wagon.
    co_await engine::Until([] {
        auto* battle = battle::BattleManager::instance.Get();
        return battle && battle->stageId != -1;
    });
    Init();
}

void AllyCarrierManager::Init() {
    currentState = State::Idle;
}

void AllyCarrierManager::Update() {
    switch (currentState) {
    case State::Idle:
        break;
    case State::Walk:
        if (stat.carAnim) stat.carAnim->SetTrigger("Walk");
        Move();
        break;
    case State::Die:
        Die();
        break;
    }
}

// As the wagon stands, it only rolls while already within half a unit of the enemy wagon.
void AllyCarrierManager::Move() {
    // Set before the checks so that a call from CoMoveAgain puts Update back to rolling. If either
    // wagon or a marker is missing, the state stays Walk and the next frame tries again.
    currentState = State::Walk;
    auto* enemy = EnemyCarrierManager::instance.Get();
    if (!enemy || !carPos.forward || !enemy->carPos.back) return;
    // The gap is measured in world space between this wagon's front and the enemy's back: 3.0 and
    // 3.4 give 0.4, so it rolls, while exactly 0.5 stops it.
    float gap = std::abs(carPos.forward->transform.Position().x - enemy->carPos.back->transform.Position().x);
    if (gap < 0.5f) {
        auto p = object().transform.LocalPosition();
        p.x += stat.moveSpeed * engine::Time::DeltaTime();
        object().transform.SetLocalPosition(p);
    } else {
        MoveStop();
    }
}

// Going Idle keeps Update from calling Move during the pause, which would otherwise start another
// waiting routine each frame.
void AllyCarrierManager::MoveStop() {
    currentState = State::Idle;
    StartRoutine(CoMoveAgain());
}

engine::Routine AllyCarrierManager::CoMoveAgain() {
    co_await engine::Seconds(0.5f);
    Move();
}

void AllyCarrierManager::GetItem() {
    // Checked before drawing, so a full wagon does not use up a draw.
    if (static_cast<int>(haveItemList.size()) >= kWagonCapacity) return;
    auto* draw = FoodFightManager::instance.Get();
    if (!draw) return;
    haveItemList.push_back(draw->GetItemDrawingLots());
    StartRoutine(CoShowItemCount());
}

// Reads the list size after the one-frame wait, so two items gained in the same frame both report
// the final count.
engine::Routine AllyCarrierManager::CoShowItemCount() {
    co_await engine::NextFrame();
    if (stat.carAnim && stat.carAnim->HasParameter("item"))
        stat.carAnim->SetInteger("item", static_cast<int>(haveItemList.size()));
}

void AllyCarrierManager::Die() {
    // Update calls this every frame while the state is Die; the flag lets the trigger and the call
    // to the commander happen once.
    if (isDie) return;
    isDie = true;
    if (stat.carAnim) stat.carAnim->SetTrigger("Die");
    if (auto* commander = battle::PlayerManager::instance.Get()) commander->Victory();
}

} // namespace campaign::foodfight
