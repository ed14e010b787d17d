#pragma once
/// BattleCommanderAngerSkillProjectileManager: one shot of the commander's anger skill. It flies
/// from the commander's muzzle along its vector, bursts on the ground or (unless it passes through
/// units) on the first enemy, and goes back to its pool when it leaves the field or its burst has
/// played. Each receiver is struck once however often it meets the shot.

#include "data/Enums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>
#include <string_view>
#include <vector>

namespace battle {

class BattleCommanderAngerSkillProjectileManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleCommanderAngerSkillProjectileManager>& type);

    engine::Ref<engine::Object> projectile, explosion;
    float projectileDamage = -1;
    int debuffID = -1;
    float debuffDamage = -1;
    float knockBackAmount = 0.5f;
    data::ProjectileCategoryEnumData projectileCategory = data::ProjectileCategoryEnumData::Normal;
    data::TrajectoryEnumData trajectory = data::TrajectoryEnumData::None;
    engine::Vec2 projectileVector{8, 0};
    float projectileSpeed = 1;
    float groundLocY = -1;
    bool canAttackAir = true;
    bool canPassUnit = false;
    bool hasHit = false;
    bool isDestroyed = false;
    std::vector<std::string> hitGuids;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    /// Bursts the shot; later calls do nothing until it is back in its pool.
    void DestroySelf();
    /// Back to the pool: off, at the origin, its body shown and its burst hidden.
    void SetDefault();
    /// A receiver's first meeting with this life of the shot: true once per receiver.
    bool TakeHit(std::string_view receiverGuid);

private:
    engine::Routine CoExplode();
    bool registeredHide = false;
};

} // namespace battle
