/*
 * Holds the life cycle that both sides' shots share. Launch places and activates the pooled
 * object, OnEnable runs SetUp, and the side's SetUpKind fills in the motion that is then copied
 * into `flight` for StepFlight. DestroySelf ends the shot, shows its explosion and schedules
 * SetDefault, which clears the values and deactivates the object for the next launch.
 */
#include "units/projectiles/MinionProjectile.h"

#include "units/common/HitRules.h"
#include "units/common/SandBox.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "units/common/BattleLink.h"

#include <cmath>

namespace units {

using engine::Vec2;
using engine::Vec3;

void MinionProjectile::Awake() {
    isSandBoxMode = units::SandBox::instance != nullptr;
    collider2d = object().Get<engine::BoxCollider>();
    projectile = object().Find("Projectile");
    // The first child found in this order becomes the explosion; enemy shots stop before the last
    // name. The string_view makes the comparison go by text rather than by pointer.
    for (const char* name :
         {"comm_explosion", "comm_explosionAir1", "comm_explosionAir2", "comm_explosionAir"}) {
        if (std::string_view(name) == "comm_explosionAir" && !IsAllySide()) break;
        if (auto* e = object().Find(name)) {
            explosion = e;
            break;
        }
    }
}

void MinionProjectile::Start() {
    Battle().SetProjectileHide(object());
}

// While projectiles are hidden the shot switches itself off again before any set-up is done.
void MinionProjectile::OnEnable() {
    if (Battle().isProjectileHide()) {
        object().SetActive(false);
        return;
    }
    SetUp();
}

// The order matters: the ground line comes before SetUpKind, whose curves end relative to it, and
// the copy into `flight` comes after, since SetUpKind writes the velocity, speed and curve being
// copied.
void MinionProjectile::SetUp() {
    isDestroyed = false;
    const data::UnitTrajectoryData row =
        isSandBoxMode ? units::SandBox::Get().Trajectory(trajectoryID)
                      : data::RowAt(data::GlobalState::unitTrajectoryDatas, trajectoryID, "UnitTrajectory");
    if (collider2d) collider2d->SetEnabled(true);
    trajectory = row.Trajectory;
    projectileSpeed = row.Speed;
    hasHit = false;
    Vec3 p = transform().Position();
    isLowerThanTarget = trajectory::StartsLower(p.y, targetVector.y);
    float targetY = targetPos ? targetPos->transform.Position().y : targetVector.y;
    groundLocY = trajectory::GroundLine(isLowerThanTarget, unitPos.y, targetY);
    SetUpKind(row);
    flight.trajectory = trajectory;
    flight.allySide = IsAllySide();
    flight.position = transform().Position();
    flight.speed = projectileSpeed;
    flight.velocity = projectileVector;
    flight.arcValue = arcValue;
    flight.curves = bezierCurves;
    flight.bulletHeight = bulletHeight;
}

bool MinionProjectile::SetUpSharedKind(const data::UnitTrajectoryData& row) {
    switch (trajectory) {
    case data::TrajectoryEnumData::ShellParabola:
        arcValue = 0;
        // Width and height must be stored before SetBezierCurves, which reads the fields and not
        // the row.
        bulletWidth = row.Width;
        bulletHeight = row.Height;
        bulletAngle = row.Angle;
        SetBodyRotation(row.Angle);
        SetBezierCurves();
        return true;
    case data::TrajectoryEnumData::RandomPath:
        projectileVector =
            trajectory::RandomPathVelocity(Position2().x, {targetVector.x, targetVector.y}, row.Width,
                                           [](float a, float b) { return engine::Random::Range(a, b); });
        return true;
    case data::TrajectoryEnumData::InPlace: {
        projectileSpeed = 1;
        Vec3 g = Battle().DestroyZone("Ground");
        projectileVector = {g.x, g.y};
        return true;
    }
    default:
        return false;
    }
}

void MinionProjectile::SetBezierCurves() {
    Vec3 p = transform().Position();
    Vec2 aim = targetPos ? Vec2{targetPos->transform.Position().x, targetPos->transform.Position().y}
                         : Vec2{targetVector.x, targetVector.y};
    Vec3 end = trajectory::CurveEnd(trajectory, aim, targetVector.x, groundLocY, p.z);
    // Mechanic shots of the ally side end one unit further right.
    if (IsAllySide() && hits::IsMechanicShot(object().Name())) end.x += 1;
    bezierCurves = trajectory::SetBezierCurves(p, end, bulletWidth, bulletHeight, IsAllySide());
    // StepFlight reads the copy in `flight`, so a curve rebuilt after SetUp still takes effect.
    flight.curves = bezierCurves;
}

Vec3 MinionProjectile::MakeArc(float t) const {
    return trajectory::MakeArc(bezierCurves, t);
}

// Expects the shooter's values to be filled in. Activation comes last because set-up measures from
// the position and unitPos assigned here.
void MinionProjectile::Launch(Vec3 shooterAt, const engine::Object* muzzle) {
    unitPos = {shooterAt.x, shooterAt.y};
    transform().SetPosition(muzzle ? muzzle->transform.Position() : shooterAt);
    object().SetActive(true);
}

void MinionProjectile::DestroySelf() {
    if (isDestroyed) return;
    isDestroyed = true;
    if (collider2d) collider2d->SetEnabled(false);
    if (projectile) projectile->SetActive(false);
    // A piercing shot keeps its speed and velocity; others are stopped so the explosion stays near
    // the point of impact.
    if (!canPassUnit) {
        projectileSpeed = 0;
        projectileVector = {0, guideLinePosYMiddle};
        flight.speed = 0;
        flight.velocity = projectileVector;
    }
    float wait = 0.1f;
    if (auto* e = explosion.Get()) {
        e->SetActive(true);
        // The explosion's first clip sets the delay: a clip of 0.6 seconds returns the shot after
        // 0.6, and without an animator it returns after 0.1.
        if (auto* anim = e->Get<engine::Animator>()) wait = anim->FirstClipLength(wait);
    }
    CancelInvoke("SetDefault");
    Invoke("SetDefault", wait);
}

// Leaves isDestroyed and the two table IDs as they are; SetUp clears isDestroyed at the next
// launch.
void MinionProjectile::ClearCommon() {
    projectileDamage = 0;
    projectileSpeed = 0;
    knockBackAmount = 0;
    canPassUnit = false;
    projectileVector = {0, guideLinePosYMiddle};
    trajectory = data::TrajectoryEnumData::None;
    transform().SetPosition({0, 0, 0});
    targetPos.Reset();
    targetVector = {};
    groundLocY = 0;
    unitPos = {};
    flight = ShotFlight{};
}

void MinionProjectile::SetDefault() {
    ClearCommon();
    if (explosion) explosion->SetActive(false);
    // DestroySelf hid the body, so it is shown again here or the next launch would fly unseen.
    if (projectile) projectile->SetActive(true);
    object().SetActive(false);
}

Vec2 MinionProjectile::Position2() const {
    Vec3 p = transform().Position();
    return {p.x, p.y};
}

void MinionProjectile::SetBodyRotation(float degrees) {
    if (projectile) projectile->transform.SetLocalRotation(degrees);
}

float MinionProjectile::BodyRotation() const {
    return projectile ? projectile->transform.LocalRotation() : 0;
}

void MinionProjectile::TurnBodyToward(float degrees, float t) {
    float from = BodyRotation();
    // The remainder lies within -180 to 180, which gives the shorter way round: from 170 to -170
    // it is +20, so t = 0.5 turns the body to 180, not back through 0.
    float diff = std::remainder(degrees - from, 360.f);
    SetBodyRotation(from + diff * std::fmin(1.f, std::fmax(0.f, t)));
}

} // namespace units
