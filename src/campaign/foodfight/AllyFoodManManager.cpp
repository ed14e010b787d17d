/*
 * Runs a food man as a small state machine: Start loads his speed and headcount from his unit row,
 * and Update calls the handler of the current state once a frame. The handlers fire animator
 * triggers, and the two walking states share one movement step toward a wagon's cargo point. No
 * handler picks the next state; that is up to whoever writes currentState. Death hides the object,
 * leaves a marker, and then reports to the battle HUD and the sub-missions.
 */
#include "campaign/foodfight/AllyFoodManManager.h"

#include "battle/hud/BattleControllerManager.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "campaign/foodfight/AllyCarrierManager.h"
#include "campaign/foodfight/EnemyCarrierManager.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace campaign::foodfight {

void AllyFoodManManager::Start() {
    Init();
    anim = object().Get<engine::Animator>();
}

void AllyFoodManManager::Init() {
    currentState = State::Idle;
    auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, unitId, "UnitAllyMinion");
    stat.walkSpeed = row.WalkSpeed;
    stat.count = row.AllyMinionCount;
}

// A missing animator or an unknown parameter is skipped, so the state logic runs the same without
// the matching animation.
void AllyFoodManManager::Trigger(const char* name) {
    if (anim && anim->HasParameter(name)) anim->SetTrigger(name);
}

void AllyFoodManManager::Update() {
    switch (currentState) {
    case State::Idle:
        Idle();
        break;
    case State::ForwardWalk:
        ForwardWalk();
        break;
    case State::BackWalk:
        BackWalk();
        break;
    case State::GetItem:
        GetItem();
        break;
    case State::SetItem:
        SetItem();
        break;
    case State::Die:
        // The state stays Die after the handler has run, so without this flag a further update
        // would place another marker.
        if (!isDie) Die();
        break;
    }
}

void AllyFoodManManager::Idle() {
    Trigger("Idle");
}

void AllyFoodManManager::ForwardWalk() {
    Trigger("Forward");
    Move(false);
}

void AllyFoodManManager::BackWalk() {
    Trigger("Back");
    Move(true);
}

void AllyFoodManManager::GetItem() {
    Trigger("GetItem");
}

void AllyFoodManManager::SetItem() {
    Trigger("SetItem");
}

// Straight along x to the other wagon's cargo point, never past it.
void AllyFoodManManager::Move(bool isBack) {
    engine::Object* cargo = nullptr;
    if (isBack) {
        if (auto* wagon = AllyCarrierManager::instance.Get()) cargo = wagon->carPos.cargo.Get();
    } else if (auto* wagon = EnemyCarrierManager::instance.Get()) {
        cargo = wagon->carPos.cargo.Get();
    }
    if (!cargo) return;
    auto p = object().transform.Position();
    float target = cargo->transform.Position().x;
    float step = stat.walkSpeed * engine::Time::DeltaTime();
    float gap = target - p.x;
    // Clamping the signed gap serves both directions and prevents overshoot: with a step of 0.5, a
    // gap of 4 moves 0.5, while a gap of -0.3 moves -0.3 and lands exactly. std::clamp needs -step
    // <= step, so the walk speed must not be negative.
    p.x += std::clamp(gap, -step, step);
    object().transform.SetPosition(p);
}

void AllyFoodManManager::Die() {
    isDie = true;
    object().SetActive(false);
    if (auto* factory = battle::ObjectGenerate::instance.Get())
        if (auto* rip = factory->GetRipGen(true, "MinionRipInf")) {
            rip->transform.SetPosition(object().transform.Position());
            rip->SetActive(true);
        }
    // Kept apart from isDie, which guards the call from Update: even if Die is called again, the
    // headcount and the sub-mission report go out once.
    if (hasDead) return;
    common::VexilUtil::DebugLog(fmt::format("{0} Die: 인구수 감소 -{1}", object().Name(), stat.count));
    if (auto* hud = battle::BattleControllerManager::instance.Get()) hud->SetPeopleCnt(-stat.count);
    if (auto* missions = battle::SubMissionManager::instance.Get()) missions->DieAllyUnit();
    hasDead = true;
}

} // namespace campaign::foodfight
