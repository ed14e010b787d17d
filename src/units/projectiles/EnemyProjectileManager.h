#pragma once
/// EnemyProjectileManager: a shot of an enemy minion. It hurts whatever carries the ally ground
/// tag: the commander, ally minions and the technical officer.

#include "units/projectiles/MinionProjectile.h"

namespace units {

class EnemyProjectileManager : public MinionProjectile {
public:
    static void Describe(engine::Type<EnemyProjectileManager>& type) { DescribeShared(type); }

    int debuffID = 0; // carried for the tables; no receiver reads it

    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void SetDefault() override;

protected:
    bool IsAllySide() const override { return false; }
    void SetUpKind(const data::UnitTrajectoryData& row) override;
};

} // namespace units
