#pragma once
/// AllyMinionProjectileManager: a shot of an ally minion, or the heal shot of a medic, mechanic
/// or the technical officer. It aims at enemy minions, the base and the boss; heal shots pass
/// through enemies and are ended by the ally that takes them.

#include "units/common/DamageRules.h"
#include "units/projectiles/MinionProjectile.h"

namespace units {

class AllyMinionBattleManager;

class AllyMinionProjectileManager : public MinionProjectile {
public:
    static void Describe(engine::Type<AllyMinionProjectileManager>& type) {
        DescribeShared(type);
        type.Field("debuffID", &AllyMinionProjectileManager::debuffID);
        type.Field("debuffDamage", &AllyMinionProjectileManager::debuffDamage);
        type.Field("extraSkillID1", &AllyMinionProjectileManager::extraSkillID1);
        type.Field("extraSkillID2", &AllyMinionProjectileManager::extraSkillID2);
        type.Field("stunTime", &AllyMinionProjectileManager::stunTime);
        type.Field("canAttackAir", &AllyMinionProjectileManager::canAttackAir);
        type.Field("isMedicName", &AllyMinionProjectileManager::isMedicName);
    }

    // Filled by the shooter.
    engine::Ref<AllyMinionBattleManager> allyMinBattleMg;
    engine::Vec3 targetFront;
    bool canAttackAir = false;
    int debuffID = 0;
    float debuffDamage = 0;
    int extraSkillID1 = 0, extraSkillID2 = 0;
    float stunTime = 0;

    // Own state.
    data::ProjectileTypeEnumData projectileType = data::ProjectileTypeEnumData::None;
    HealKind isMedicName = HealKind::None;
    bool isTargetHidden = false;
    engine::Vec3 targetVec;
    bool hasTargetTouchedY = false;
    float distanceToTargetY = 0;

    /// Takes the values every ally shooter hands its shot alike, from its unit and attack rows.
    void LoadShooter(const data::UnitAllyMinionData& unit, const data::UnitAllyMinionStat_ATTData& att);

    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void SetDefault() override;
    float GetAngle(float startX, float startY, float endX, float endY) const;

protected:
    bool IsAllySide() const override { return true; }
    void SetUpKind(const data::UnitTrajectoryData& row) override;

private:
    bool IsAntiAir() const;
    void TrackTarget();
    void EndChecks();
};

} // namespace units
