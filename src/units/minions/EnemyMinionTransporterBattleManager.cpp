/*
 * Rolls the wagon in fixed steps: left until the stage's time has run, then right until it passes
 * the right destroy zone and switches itself off. ReportHit and ReportStun mark a stop;
 * FixedUpdate counts it down and sets the wagon walking again. The unit handed to Init holds the
 * walk speed, the animator and the frozen and stunned states, so nothing moves before Init.
 */
#include "units/minions/EnemyMinionTransporterBattleManager.h"

#include "data/GlobalState.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "units/common/BattleLink.h"
#include "units/minions/EnemyMinionBattleManager.h"

namespace units {

void EnemyMinionTransporterBattleManager::Awake() {
    if (!sfxSoundGO) sfxSoundGO = object().Find("SFX_eConvoy");
}

void EnemyMinionTransporterBattleManager::OnEnable() {
    direction = -1;
    goBackSec = data::RowAt(data::GlobalState::stageStageDatas, Battle().stageId(), "StageStage")
                    .EnemyTransporterGobackSec;
    goBackTimer = afterHitTimer = 0;
    stopByHitSec = 1;
    hasHit = isStun = false;
    stunHitSec = 0;
    battleState = BattleState::Walk;
}

void EnemyMinionTransporterBattleManager::FixedUpdate() {
    EnemyMinionBattleManager* unit = embm.Get();
    if (!unit) return;
    auto clock = Battle().battleTimeState();
    if (clock == BattleTimeState::End || clock == BattleTimeState::Waiting) {
        if (sfxSoundGO) sfxSoundGO->SetActive(false);
        return;
    }
    if (clock != BattleTimeState::Running) {
        battleState = BattleState::Idle;
        unit->animParams.SetInteger(unit->anim.Get(), "battleState", 2);
        return;
    }
    float step = engine::Time::FixedDeltaTime();
    // Runs during a stop as well, so hits cost the wagon distance but do not put off its turn
    // back.
    goBackTimer += step;
    if (battleState != BattleState::Idle) {
        bool back = goBackTimer > goBackSec;
        direction = back ? 1 : -1;
        battleState = back ? BattleState::WalkBack : BattleState::Walk;
        Move();
    }
    if (hasHit) {
        afterHitTimer += step;
        if (isStun) {
            if (afterHitTimer >= stunHitSec) {
                isStun = false;
                stunHitSec = 0;
                hasHit = false;
                afterHitTimer = 0;
            }
        } else if (afterHitTimer >= stopByHitSec) {
            hasHit = false;
            afterHitTimer = 0;
        }
    } else {
        // Leaves Idle one step after the stop was cleared, and Move follows on the step after
        // that. The direction is the one from before the stop; if the time ran out meanwhile, the
        // next step turns it.
        battleState = direction == 1 ? BattleState::WalkBack : BattleState::Walk;
    }
    if (transform().Position().x > Battle().DestroyZone("Right").x) object().SetActive(false); // escaped
}

void EnemyMinionTransporterBattleManager::Move() {
    EnemyMinionBattleManager* unit = embm.Get();
    if (unit->IsFrozen() || unit->IsStunned()) return;
    unit->animParams.SetInteger(unit->anim.Get(), "battleState", 0);
    unit->animParams.SetBool(unit->anim.Get(), "isBackward", battleState == BattleState::WalkBack);
    auto p = transform().Position();
    float dx =
        unit->minionStatData.WalkSpeed * static_cast<float>(direction) * engine::Time::FixedDeltaTime();
    transform().SetPosition({p.x + dx, p.y, p.z});
}

void EnemyMinionTransporterBattleManager::ReportHit() {
    hasHit = true;
    // Clears an earlier stun, so for a hit that also stuns, ReportStun has to come after this
    // call. ReportStun does not set hasHit, and the stun is counted down only while hasHit is
    // true.
    isStun = false;
    stunHitSec = 0;
    afterHitTimer = 0;
    battleState = BattleState::Idle;
    if (auto* unit = embm.Get()) unit->animParams.SetInteger(unit->anim.Get(), "battleState", 2);
}

void EnemyMinionTransporterBattleManager::ReportStun(float seconds) {
    isStun = true;
    stunHitSec = seconds;
}

void EnemyMinionTransporterBattleManager::Init(EnemyMinionBattleManager* unit) {
    embm = unit;
    battleState = BattleState::Walk;
}

} // namespace units
