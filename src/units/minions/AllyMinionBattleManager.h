#pragma once
/// AllyMinionBattleManager: one deployed soldier or vehicle of ours. It walks right, searches
/// twice a second for an enemy, the base or the boss inside its two sight windows, attacks through
/// its clips (which raise CallProjectile), halts behind the commander during a unit halt, takes
/// enemy shots and splash, and dies leaving a tombstone. Name fragments pick the shield, airborne
/// and medic kinds, so templates keep their names.

#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/common/BodyPose.h"
#include "units/common/UnitCommon.h"
#include "units/minions/IUnitState.h"

namespace units {

class AllyMinionMedicBattleManager;

class AllyMinionBattleManager : public engine::Component, public IUnitState {
public:
    struct ProjectileInfo {
        data::UnitProjectileData projInfo;
        data::TargetTypeEnumData targetType = data::TargetTypeEnumData::None;
        bool isGuideMissile = false;
    };

    static void Describe(engine::Type<AllyMinionBattleManager>& type) {
        type.Field("unitId", &AllyMinionBattleManager::unitId);
        type.Field("currentHP", &AllyMinionBattleManager::currentHP);
        type.Field("anim", &AllyMinionBattleManager::anim);
        type.Child("bulletPosition", &AllyMinionBattleManager::bulletPosition, "bullet_position");
        type.Child("hitPoint", &AllyMinionBattleManager::hitPoint, "hit_point");
        type.Child("HPBar", &AllyMinionBattleManager::HPBar, "HPBarAlly");
        type.Operation("CallProjectile", &AllyMinionBattleManager::CallProjectile);
        type.Operation("PlayFireSound", &AllyMinionBattleManager::PlayFireSound);
        type.Operation("InitBodyPart", &AllyMinionBattleManager::InitBodyPart);
        type.Operation("ResetCoolTime", &AllyMinionBattleManager::ResetCoolTime);
    }

    /// Reads a "a" or "a,b" target-type text into a shot's info.
    static ProjectileInfo GetProjectileInfo(int projectileId);

    int unitId = 0;
    BattleState battleState = BattleState::Walk;
    bool hasDead = false;
    ProjType currProjType = ProjType::None;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> bulletPosition, hitPoint, HPBar;
    bool canAttackAir = false;
    float currentHP = 0, maxHP = 0;
    int currTrajectoryID = 0;
    float detectPeriod = 0.5f, detectTimer = 0, attCoolTimer = 0;
    bool isAttCoolTimerRun = false, isAttAndCoolTimeMode = false;
    engine::Ref<engine::Object> targetPos;
    engine::Vec3 targetVector, targetFront;
    engine::RoutineHandle triggerResetCoolTime;
    float mainProjSightMin = 0, mainProjSightMax = 0, subProjSightMin = 0, subProjSightMax = 0;
    float forbiddenPoint = 0;
    bool isShieldReadyAtt = false, isShieldModeUnit = false;
    data::UnitAllyMinionData minionData;
    data::UnitAllyMinionStat_ATTData minionAttData;
    data::UnitAllyMinionStat_HPData minionHpData;
    ProjectileInfo mainProjectile, subProjectile;
    bool isMedic = false;
    bool isSandBoxMode = false;
    bool isBossFunc = false;
    engine::Ref<AllyMinionMedicBattleManager> ammbm;
    float disFromCommander = 0;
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
    void ChangeBattleState(BattleState state, ProjType kind = ProjType::None);

    void EnemySearch();
    void SetCollision(engine::Object* other);
    void CallProjectile();
    void PlayFireSound();
    void InitBodyPart();
    void TriggerCoolTime();
    void ResetCoolTime();
    bool GetHandSignalMoveStop() const;
    void Move();
    /// Aims at a target and attacks; the medic's search uses it too.
    void AimAndAttack(engine::Object* aim, float sightMax, int trajectoryId, ProjType kind);
    bool Named(std::string_view fragment) const;

private:
    engine::Routine IResetCoolTime();
    void LoadRows();
    void OnShieldHit();
    void PlayHitSound();
    void SetHandSignalDistance();
    void TakeDamage(float d);
};

} // namespace units
