/*
 * Sets up and flies ally shots on top of the launch and pooling cycle of MinionProjectile.
 * SetUpKind turns the trajectory row into a velocity or a curve, FixedUpdate advances the shared
 * flight state through StepFlight and copies the result to the transform, and EndChecks retires
 * shots that leave the field or sink below their ground line. DestroySelf shows the explosion
 * before the shot goes back, whereas SetDefault puts it back at once and clears the shooter's
 * values, so these must be filled in before the next launch.
 */
#include "units/projectiles/AllyMinionProjectileManager.h"

#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "units/common/BattleLink.h"
#include "units/common/HitRules.h"
#include "units/common/SplashObjectManager.h"
#include "units/minions/AllyMinionBattleManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace units {

using data::ProjectileTypeEnumData;
using data::TrajectoryEnumData;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDegrees = 57.29578f;

// Whether `name` holds `lowerPart` in any case, without a lowered copy (it runs at every hit).
bool HoldsAnyCase(std::string_view name, std::string_view lowerPart) {
    // Only the name's character is lowered, so `lowerPart` must already be lower case: "EBase"
    // matches "ebase", but a search for "EBase" would find nothing. Taking unsigned char keeps
    // tolower defined for bytes above 127.
    auto lower = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    return std::search(name.begin(), name.end(), lowerPart.begin(), lowerPart.end(), lower) != name.end();
}
} // namespace

bool AllyMinionProjectileManager::IsAntiAir() const {
    return projectileType == ProjectileTypeEnumData::AntiAirMortar ||
           projectileType == ProjectileTypeEnumData::QuadBarrelGun;
}

// Runs inside SetUp, after the ground line is known and before the common values are copied into
// `flight`. Balloon and homing values are not part of that copy, so they are written to `flight`
// directly here.
void AllyMinionProjectileManager::SetUpKind(const data::UnitTrajectoryData& row) {
    isMedicName = rules::HealKindOfName(object().Name());
    isTargetHidden = false;
    const auto& proj = data::RowAt(data::GlobalState::unitProjectileDatas, projectileID, "UnitProjectile");
    projectileType = proj.ProjectileType;
    projectileCategory = proj.ProjectileCategory;
    // The explosion deals the splash, so its damage is worked out before it is shown: a rate of
    // 0.5 on 40 damage gives 20. Both factors must be filled in before the shot is activated.
    if (IsAntiAir())
        if (auto* e = explosionObject())
            if (auto* splash = e->Get<SplashObjectManager>()) {
                splash->canHideControlInside = false;
                splash->isFromAlly = true;
                splash->damage = splashDamageRate * projectileDamage;
            }

    if (SetUpSharedKind(row)) return;
    Vec2 at = Position2();
    Vec2 aim{targetVector.x, targetVector.y};
    switch (trajectory) {
    case TrajectoryEnumData::BulletStraight:
    case TrajectoryEnumData::Burst: {
        if (IsAntiAir()) {
            // Spreads the shots over the 0.4 units up to the target's front. The drawn x is stored
            // in targetVector as well, while y stays as it was, because FixedUpdate compares the
            // shot's height with it.
            float x = engine::Random::Range(targetFront.x - 0.4f, targetFront.x);
            targetVector = {x, targetVector.y, 0};
            aim = {x, targetVector.y};
        }
        projectileVector = trajectory::StraightVelocity(projectileSpeed, at, aim);
        if (canAttackAir) SetBodyRotation(std::atan2(aim.y - at.y, aim.x - at.x) * kDegrees);
        break;
    }
    case TrajectoryEnumData::BalloonRiseAdvance: {
        float top = Battle().DestroyZone("Top").y;
        projectileVector = {projectileSpeed, top};
        // The climb left at launch is the divisor in StepFlight, so the balloon starts rising at
        // its full speed and slows as it nears the top.
        distanceToTargetY = top - at.y;
        hasTargetTouchedY = false;
        flight.topY = top;
        flight.targetY = targetVector.y;
        flight.distanceToTargetY = distanceToTargetY;
        flight.hasTargetTouchedY = false;
        break;
    }
    case TrajectoryEnumData::GuidedMissile:
        arcValue = 0;
        bulletHeight = row.Height;
        bulletAngle = row.Angle;
        // Without a live target the missile homes on the fixed aim. bulletHeight has to be set
        // before SetBezierCurves, which shapes the curve with it.
        targetVec = targetPos ? targetPos->transform.Position() : targetVector;
        SetBezierCurves();
        flight.homingTarget = targetVec;
        break;
    case TrajectoryEnumData::FloorDiagonal: {
        projectileVector = (aim - at) * projectileSpeed;
        // A row angle of 0 means the body is turned along the line of flight instead.
        SetBodyRotation(row.Angle != 0 ? row.Angle : std::atan2(aim.y - at.y, aim.x - at.x) * kDegrees);
        break;
    }
    default:
        break;
    }
}

// Must run before the shot is activated, because SetUpKind already reads splashDamageRate.
// SetDefault zeroes most of these values, so they are loaded for each launch.
void AllyMinionProjectileManager::LoadShooter(const data::UnitAllyMinionData& unit,
                                              const data::UnitAllyMinionStat_ATTData& att) {
    knockBackAmount = att.KnockbackAmount;
    debuffID = unit.DebuffID;
    debuffDamage = att.DebuffDamage;
    extraSkillID1 = unit.ExtraSkillID1;
    extraSkillID2 = unit.ExtraSkillID2;
    splashDamageRate = unit.SplashDamageRate;
}

// Keeps targetVec on the target while it and its parent are active. Once lost, the target stays
// lost until the next SetUpKind, so a pooled target that reappears elsewhere cannot pull the
// missile after it.
void AllyMinionProjectileManager::TrackTarget() {
    if (isTargetHidden) return;
    engine::Object* t = targetPos.Get();
    engine::Object* owner = t ? t->Parent() : nullptr;
    if (!t || (owner && !owner->ActiveInHierarchy()) || !t->ActiveInHierarchy()) {
        isTargetHidden = true; // fly on to where it was last seen
        return;
    }
    targetVec = t->transform.Position();
}

void AllyMinionProjectileManager::FixedUpdate() {
    if (isDestroyed) return;
    float step = engine::Time::FixedDeltaTime();
    // The transform is the source of the position, so a move made outside StepFlight carries over
    // into this step.
    flight.position = transform().Position();
    switch (trajectory) {
    case TrajectoryEnumData::ShellParabola: {
        Vec3 p = trajectory::StepFlight(flight, step);
        // Looks one step further along the curve to find the heading. At the curve's end t is
        // clamped to 1, both points coincide and the rotation is left alone; atan2(0, 0) would
        // snap the body to 0 degrees.
        Vec3 ahead = trajectory::MakeArc(bezierCurves, flight.arcValue + step * flight.speed);
        if (ahead.x != p.x || ahead.y != p.y)
            SetBodyRotation(std::atan2(ahead.y - p.y, ahead.x - p.x) * kDegrees);
        transform().SetPosition(p);
        arcValue = flight.arcValue;
        // An arc that met nothing on its way to an air target ends where its curve does.
        if (canAttackAir && arcValue >= 1) DestroySelf();
        break;
    }
    case TrajectoryEnumData::GuidedMissile: {
        TrackTarget();
        flight.homingTarget = targetVec;
        // Read before StepFlight raises arcValue, so this step's rotation follows the same branch
        // as its motion.
        bool homing = flight.arcValue >= 0.45f;
        Vec3 before = flight.position;
        Vec3 p = trajectory::StepFlight(flight, step);
        if (homing) {
            float want = std::atan2(targetVec.y - p.y, targetVec.x - p.x) * kDegrees;
            // The body closes a fraction of the remaining angle: speed 8 and a step of 0.02 give
            // 0.2 of it per step.
            TurnBodyToward(want, (flight.speed + 2) * step);
        } else if (p.x != before.x || p.y != before.y) {
            SetBodyRotation(std::atan2(p.y - before.y, p.x - before.x) * kDegrees);
        }
        transform().SetPosition(p);
        arcValue = flight.arcValue;
        // Only x is compared, so the missile bursts when it draws level with the target or is to
        // the right of it, whatever the height.
        if (homing && targetVec.x - p.x < 0.001f) DestroySelf();
        break;
    }
    default:
        // Velocity and speed are reloaded from the component's fields and the velocity is written
        // back, because the random path changes it at each step.
        flight.velocity = projectileVector;
        flight.speed = projectileSpeed;
        transform().SetPosition(trajectory::StepFlight(flight, step));
        projectileVector = flight.velocity;
        hasTargetTouchedY = flight.hasTargetTouchedY;
        // Anti-air shots burst on rising past the aim's height, with no contact needed.
        if ((trajectory == TrajectoryEnumData::BulletStraight || trajectory == TrajectoryEnumData::Burst) &&
            IsAntiAir() && transform().Position().y > targetVector.y)
            DestroySelf();
        break;
    }
    // A shot ended above is waiting for its explosion; EndChecks could call SetDefault and hide it
    // early.
    if (!isDestroyed) EndChecks();
}

// Leaving by the sides or the top returns the shot without an explosion. Falling below the ground
// line or the bottom zone explodes it, except for shots that can attack air, which skip both
// tests.
void AllyMinionProjectileManager::EndChecks() {
    auto& battle = Battle();
    Vec3 p = transform().Position();
    if (p.x > battle.DestroyZone("Right").x || p.x < battle.DestroyZone("Left").x ||
        p.y > battle.DestroyZone("Top").y) {
        engine::LogDebug("[{}] 이 [{}, {}] 위치에서 destroyZone을 벗어나 없어짐", object().Name(), p.x, p.y);
        SetDefault();
        return;
    }
    if (canAttackAir) return;
    if (p.y < groundLocY) {
        engine::LogDebug("발사체 [{}] -- [{}, {}] 위치에서 groundLocY({}) 보다 낮아서 터짐", object().Name(),
                         p.x, p.y, groundLocY);
        DestroySelf();
    } else if (p.y < battle.DestroyZone("Bottom").y) {
        engine::LogDebug("발사체 [{}] 이 [{}, {}] 위치에서 DestroyZone.Bottom에 닿아 터짐.", object().Name(),
                         p.x, p.y);
        DestroySelf();
    }
}

void AllyMinionProjectileManager::OnTriggerEnter(const engine::Contact& contact) {
    if (isDestroyed || !contact.other) return;
    const std::string& other = contact.other->Name();
    engine::LogDebug("[{}] 이 발사체 [{}] 와 부딪힘. 관통?: {}, 태그: {}", other, object().Name(),
                     canPassUnit, contact.other->Tag());
    bool heal = hits::IsHealShot(object().Name());
    bool enemy = other.find("enemy") != std::string::npos;
    if (heal && enemy) return;
    // "enemy" and "boss" must match in lower case, while the base is found in any case. Other
    // names are ignored and the shot flies on.
    if (!enemy && other.find("boss") == std::string::npos && !HoldsAnyCase(other, "ebase")) return;
    if (!heal) {
        auto& battle = Battle();
        battle.GenBulletHit(
            battle.CalcBulletHit(transform(), {contact.otherBounds.x, contact.otherBounds.y}));
    }
    // A piercing shot stays live, so it can make a hit effect on several targets.
    if (!canPassUnit) DestroySelf();
}

// Clears this side's values first; the base call then resets the shared ones and deactivates the
// object.
void AllyMinionProjectileManager::SetDefault() {
    SetBodyRotation(0);
    targetFront = {};
    debuffID = 0;
    hasHit = false;
    hasTargetTouchedY = false;
    stunTime = 0;
    extraSkillID1 = extraSkillID2 = 0;
    splashDamageRate = 0;
    MinionProjectile::SetDefault();
}

float AllyMinionProjectileManager::GetAngle(float startX, float startY, float endX, float endY) const {
    return trajectory::GetAngle(startX, startY, endX, endY);
}

} // namespace units
