#pragma once
/// BulletBossProjectile: one shot of the boss. The boss fills in the skill row and its damage
/// bonus, places the pooled object and shows it; the shot rolls its damage, sets up its flight
/// from the skill's trajectory, flies each physics step, sparks on the ally side and goes back to
/// its pool. Receivers read its values; the attack-all kind hands itself to every ally-side unit
/// in front of the boss at once.

#include "data/Rows.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/projectiles/Trajectory.h"

#include <string>

namespace units {

class BulletBossProjectile : public engine::Component {
public:
    static void Describe(engine::Type<BulletBossProjectile>& type) {
        type.Field("bossID", &BulletBossProjectile::bossID);
        type.Field("bossDefaultDamage", &BulletBossProjectile::bossDefaultDamage);
        type.Field("projectileDamage", &BulletBossProjectile::projectileDamage);
        type.Field("hasHit", &BulletBossProjectile::hasHit);
        type.Field("isBump", &BulletBossProjectile::isBump);
        type.Field("animParam", &BulletBossProjectile::animParam);
        type.Operation("EdestroySelf", &BulletBossProjectile::EdestroySelf);
    }

    engine::Vec3 sizeV{0.1f, 0.1f, 0.1f};
    data::UnitBossSkillData data;
    float bossDefaultDamage = 0;
    int bossID = -1;
    float projectileDamage = 0;
    float splashDamageRate = 0;
    float knockBackAmount = 0;
    float EBulletSpeedX = 0;
    float EBulletSpeedY = 0;
    engine::Ref<engine::Object> bullet;
    std::string animParam;
    data::ProjectileCategoryEnumData projectileCategory = data::ProjectileCategoryEnumData::None;
    engine::Ref<engine::Object> EBulletSpark;
    bool hasHit = false;
    bool isBump = false;
    data::TrajectoryEnumData trajectoryType = data::TrajectoryEnumData::None;
    float wait1f = 1;
    BezierCurves bezierCurves;
    engine::Ref<engine::Object> xPos;
    float arcValue = 0;
    float goundY = 0;
    float hideTime = 0;
    bool canPassUnit = false;
    int boundCnt = 0;
    int preBoundCnt = -1;
    float firstHeight = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void Init();
    void EdestroySelf();

private:
    engine::Routine CoSpark();
    void StrikeAllInFront();
    void Move(float dx, float dy);
    bool PastEdge() const;
    /// The marker's children count, 0 without a marker.
    int MarkerCount() const;
    engine::Vec3 MarkerChild(int i) const;
    /// The position where the shot is at arc parameter t.
    engine::Vec3 Arc(float t) const;
    bool HasMarker() const { return static_cast<bool>(xPos); }
    void TurnBodyAlong(engine::Vec3 ahead);

    bool struck = false; // attack-all: its strike is done, it ends on the next step
};

} // namespace units
