#pragma once
/// EnemyMinionBattleManager: one unit of the Hegemony. It walks left, searches (ground units only
/// past the search point) for the first ally in sight, attacks through its clips, and takes what
/// our side throws at it: shots, commander skills, anger shots and splash, with armour,
/// knock-back, debuffs and stun. It loops back from the left edge. Once dead it ignores every
/// state change and hit until its next life.

#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/common/BattleLink.h"
#include "units/common/BodyPose.h"
#include "units/common/UnitCommon.h"
#include "units/minions/IUnitState.h"

#include <array>

namespace units {

class EnemyMinionTransporterBattleManager;

class EnemyMinionBattleManager : public engine::Component, public IUnitState {
public:
    static void Describe(engine::Type<EnemyMinionBattleManager>& type) {
        type.Field("unitId", &EnemyMinionBattleManager::unitId);
        type.Field("currentHP", &EnemyMinionBattleManager::currentHP);
        type.Field("statRowId", &EnemyMinionBattleManager::statRowId);
        type.Field("isAir", &EnemyMinionBattleManager::isAir);
        type.Field("anim", &EnemyMinionBattleManager::anim);
        type.Field("airAltitude", &EnemyMinionBattleManager::airAltitude);
        type.Child("bulletPosition", &EnemyMinionBattleManager::bulletPosition, "bullet_position");
        type.Child("hitPoint", &EnemyMinionBattleManager::hitPoint, "hit_point");
        type.Child("front", &EnemyMinionBattleManager::front, "front");
        type.Child("HPBar", &EnemyMinionBattleManager::HPBar, "HPBarEnemy");
        type.Field("debuffEffects", &EnemyMinionBattleManager::debuffEffects);
        type.Field("stunEffect", &EnemyMinionBattleManager::stunEffect);
        type.Operation("CallProjectile", &EnemyMinionBattleManager::CallProjectile);
        type.Operation("PlayFireSound", &EnemyMinionBattleManager::PlayFireSound);
        type.Operation("InitBodyPart", &EnemyMinionBattleManager::InitBodyPart);
        type.Operation("ResetCoolTime", &EnemyMinionBattleManager::ResetCoolTime);
        type.Operation("InActivate", &EnemyMinionBattleManager::InActivate);
    }

    Guid guid{};
    int unitId = 0;
    int statRowId = 0;
    bool isSandBoxMode = false;
    bool isAir = false;
    bool isTransporter = false;
    engine::Ref<EnemyMinionTransporterBattleManager> emtbm;
    bool isShieldUnit = false, isSuicideUnit = false;
    BattleState battleState = BattleState::Walk;
    /// The debuff row on the unit, 0 for none; rows 1 to 4 are the four effects' own.
    int currentDebuff = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> bulletPosition, hitPoint, front, HPBar;
    float currentHP = 0;
    int currTrajectoryID = 0;
    /// Fire, poison, freeze, lightning.
    std::vector<engine::Ref<engine::Object>> debuffEffects;
    engine::Ref<engine::Object> stunEffect;
    float stunPeriod = 0;
    float detectPeriod = 0.5f, detectTimer = 0, attCoolTimer = 0;
    bool isAttTimerRun = false;
    engine::Ref<engine::Object> targetPos;
    engine::Vec3 targetVector;
    float projSightMin = 0, projSightMax = 0;
    float forbiddenPoint = 0;
    data::UnitEnemyMinionData minionData;
    data::UnitEnemyMinionStatData minionStatData;
    float airAltitude = 2;
    engine::RoutineHandle triggerDebuffFunc, releaseStunFunc;
    AnimParams animParams;
    BodyPose pose;

    void Awake() override;
    void Start() override;
    void OnEnable() override { Init(); }
    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override { SetCollision(contact.other); }

    void Init() override;
    void OnIdle() override;
    void OnAttack() override;
    void OnDie() override;
    void OnWalk() override;
    void ChangeBattleState(BattleState state);

    void EnemySearch();
    void Move();
    void SetCollision(engine::Object* other);
    void CallProjectile();
    void PlayFireSound();
    void InitBodyPart();
    void ResetCoolTime();
    void CheckDie(bool byCommander);
    void InActivate();

    void StartDebuff(int debuffId, float damage, bool byCommander);
    void CancelDebuff();
    void ResetDebuff();
    void ResetDebuffStatus();
    void ResetDebuffEffect();
    void OnStun() override;
    void ReleaseStun();
    void CancelStun();

    bool IsStunned() const { return battleState == BattleState::Stun; }
    bool IsFrozen() const { return currentDebuff == static_cast<int>(data::DebuffTypeEnumData::Freeze); }

private:
    engine::Routine TriggerDebuff(int debuffId, float damage, bool byCommander);
    engine::Routine CoReleaseStun(float period);
    void ApplyDamage(float d);
    void Shift(float x);
    void ShieldStrikesBack();
    void StunFor(float period);
    /// The debuff of a commander or anger hit; false when the whole hit is dropped.
    bool CommanderDebuff(const CommanderShot& shot, float& d);
};

} // namespace units
