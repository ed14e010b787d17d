#pragma once
/// MinionProjectile: what the ally and the enemy minion shots share. The shooter fills in the
/// attack's values and aim and shows the pooled object; the shot sets itself up from its
/// trajectory row, flies each physics step, and on ending shows its explosion before returning to
/// its pool. Receivers read the values on contact; a shot never applies damage itself.

#include "data/Rows.h"
#include "engine/contacts/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/projectiles/Trajectory.h"

namespace units {

class MinionProjectile : public engine::Component {
public:
    /// The declarations both sides share, for the sides' own Describe.
    template <class T> static void DescribeShared(engine::Type<T>& type) {
        type.Field("canPassUnit", static_cast<bool T::*>(&MinionProjectile::canPassUnit));
        type.Field("projectileCategory",
                   static_cast<data::ProjectileCategoryEnumData T::*>(&MinionProjectile::projectileCategory));
        type.Field("bulletWidth", static_cast<float T::*>(&MinionProjectile::bulletWidth));
        // What receivers on the battle's side read by name.
        type.Field("hasHit", static_cast<bool T::*>(&MinionProjectile::hasHit));
        type.Field("projectileDamage", static_cast<float T::*>(&MinionProjectile::projectileDamage));
        type.Field("knockBackAmount", static_cast<float T::*>(&MinionProjectile::knockBackAmount));
        type.Field("splashDamageRate", static_cast<float T::*>(&MinionProjectile::splashDamageRate));
        type.Field("trajectoryID", static_cast<int T::*>(&MinionProjectile::trajectoryID));
        type.Field("projectileID", static_cast<int T::*>(&MinionProjectile::projectileID));
        type.Field("isDestroyed", static_cast<bool T::*>(&MinionProjectile::isDestroyed));
        type.Operation("DestroySelf", static_cast<void (T::*)()>(&MinionProjectile::DestroySelf));
        type.Operation("SetDefault", static_cast<void (T::*)()>(&MinionProjectile::SetDefault));
    }

    // Filled by the shooter.
    float projectileDamage = 0;
    float knockBackAmount = 0;
    int trajectoryID = 0;
    bool isSandBoxMode = false;
    int projectileID = 0;
    float splashDamageRate = 0;
    engine::Ref<engine::Object> targetPos;
    engine::Vec3 targetVector;
    engine::Vec2 unitPos;

    // Own state.
    engine::Vec2 projectileVector;
    float projectileSpeed = 0;
    float groundLocY = 0;
    bool isLowerThanTarget = false;
    data::TrajectoryEnumData trajectory = data::TrajectoryEnumData::None;
    data::ProjectileCategoryEnumData projectileCategory = data::ProjectileCategoryEnumData::None;
    bool canPassUnit = false;
    bool hasHit = false;
    bool isDestroyed = false;
    BezierCurves bezierCurves;
    float arcValue = 0;
    float bulletAngle = 0, bulletWidth = 0, bulletHeight = 0;
    const float guideLinePosYMax = 1, guideLinePosYMiddle = 0, guideLinePosYMin = -1;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    /// Sends the filled-in shot off from the shooter's muzzle (from the shooter where it has
    /// none); the shooter's own place is where the shot's ground line is measured from.
    void Launch(engine::Vec3 shooterAt, const engine::Object* muzzle);
    /// Ends the shot once: collider and body off, explosion on, back to the pool after it.
    void DestroySelf();
    /// Back to the pool with every value cleared.
    virtual void SetDefault();
    void SetBezierCurves();
    engine::Vec3 MakeArc(float t) const;

protected:
    virtual bool IsAllySide() const = 0;
    virtual void SetUpKind(const data::UnitTrajectoryData& row) = 0;
    /// Shared set-up, then the side's own.
    void SetUp();
    /// The kinds both sides set up alike (the arc, the random path, the shot that stays put);
    /// false for any other kind, which the side sets up itself.
    bool SetUpSharedKind(const data::UnitTrajectoryData& row);
    void ClearCommon();
    engine::Vec2 Position2() const;
    void SetBodyRotation(float degrees);
    float BodyRotation() const;
    /// Turns the body toward `degrees` by the fraction `t` of the shorter way.
    void TurnBodyToward(float degrees, float t);
    engine::Object* explosionObject() const { return explosion.Get(); }

    engine::Ref<engine::BoxCollider> collider2d;
    engine::Ref<engine::Object> projectile;
    engine::Ref<engine::Object> explosion;
    ShotFlight flight;
};

} // namespace units
