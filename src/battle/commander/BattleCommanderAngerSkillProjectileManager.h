#pragma once
/// BattleCommanderAngerSkillProjectileManager: one shot of the commander's anger skill. It flies
/// from the commander's gun on its own vector, strikes each enemy at most once (the enemy keeps
/// the score through `hitGuids`), explodes on an enemy unless it passes through, or on the
/// ground unless it flies at aircraft, and returns to its pool once its explosion has played.

#include "data/Enums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <array>
#include <cstdint>
#include <vector>

namespace battle {

class BattleCommanderAngerSkillProjectileManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleCommanderAngerSkillProjectileManager>& type);

    using Guid = std::array<std::uint64_t, 2>;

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
    bool canAttackAir = false;
    bool canPassUnit = false;
    bool hasHit = false;
    bool isDestroyed = false;
    std::vector<Guid> hitGuids;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void DestroySelf();
    void SetDefault();

private:
    engine::Routine CoExplode();
    bool registeredHide = false;
    engine::Vec2 startVector{};
    bool vectorKept = false;
};

} // namespace battle
