/*
 * Sets up and flies enemy shots, using the same StepFlight motion and pooling cycle as the ally
 * side. SetUpKind picks the starting velocity, and FixedUpdate then moves the shot, turns a
 * shell's body along its arc and tests the field borders and ground lines. Contact with an ally
 * ground object makes a hit effect and ends the shot unless it pierces. Motion is not cut off by
 * isDestroyed, so the end tests can run again while the explosion plays.
 */
#include "units/projectiles/EnemyProjectileManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "units/common/BattleLink.h"
#include "units/common/HitRules.h"

#include <cmath>

namespace units {

using data::TrajectoryEnumData;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDegrees = 57.29578f;
}

void EnemyProjectileManager::SetUpKind(const data::UnitTrajectoryData& row) {
    if (SetUpSharedKind(row)) return;
    Vec2 at = Position2();
    Vec2 aim{targetVector.x, targetVector.y};
    switch (trajectory) {
    case TrajectoryEnumData::BulletStraight:
    case TrajectoryEnumData::Burst:
        projectileVector = trajectory::StraightVelocity(projectileSpeed, at, aim);
        break;
    case TrajectoryEnumData::DropOnTarget:
        // Falls straight down at a speed scaled by the drop height: from y 6 to an aim at y 1 with
        // speed 2 the velocity is -10, which covers the 5 units in half a second.
        projectileVector = {0, projectileSpeed * (aim.y - at.y)};
        break;
    default:
        break; // keeps the velocity it holds
    }
}

void EnemyProjectileManager::FixedUpdate() {
    // Runs on after the shot ended: a random-path shot keeps falling with its explosion.
    float step = engine::Time::FixedDeltaTime();
    flight.position = transform().Position();
    flight.velocity = projectileVector;
    flight.speed = projectileSpeed;
    Vec3 before = flight.position;
    Vec3 p = trajectory::StepFlight(flight, step);
    projectileVector = flight.velocity;
    arcValue = flight.arcValue;
    // An ended shell has speed 0 and stays on its point of the arc, so its body is not turned any
    // more.
    if (trajectory == TrajectoryEnumData::ShellParabola && (p.x != before.x || p.y != before.y)) {
        Vec3 ahead = trajectory::MakeArc(bezierCurves, arcValue + step * projectileSpeed);
        // Rotation 0 stands for flying left: a level leftward heading is 180 degrees and becomes
        // 0, and up-left at 135 becomes -45.
        float want = std::atan2(ahead.y - p.y, ahead.x - p.x) * kDegrees - 180;
        TurnBodyToward(want, step * projectileSpeed);
    }
    transform().SetPosition(p);

    auto& battle = Battle();
    // Dropping shots are exempt from the top border, so one that starts above it is not taken away
    // on its first step.
    bool leftField = p.x > battle.DestroyZone("Right").x || p.x < battle.DestroyZone("Left").x ||
                     (trajectory != TrajectoryEnumData::DropOnTarget && p.y > battle.DestroyZone("Top").y);
    if (leftField) {
        engine::LogDebug("[{}] 이 [{}, {}] 위치에서 destroyZone을 벗어나 터짐", object().Name(), p.x, p.y);
        SetDefault();
        // SetDefault has reset groundLocY to 0, so the tests below would use a cleared value and
        // could explode a pooled shot.
        return;
    }
    if (trajectory == TrajectoryEnumData::DropOnTarget && p.y < battle.DestroyZone("Ground").y) DestroySelf();
    // DestroySelf ignores repeated calls, so an ended shot may come here at each step; only the
    // log needs the guard.
    if (p.y < groundLocY) {
        if (!isDestroyed)
            engine::LogDebug("발사체 [{}] -- bullet_position이 타겟보다 낮은가? [{}]: [{}, {}] 위치에서 터짐",
                             object().Name(), isLowerThanTarget, p.x, p.y);
        DestroySelf();
    } else if (p.y < battle.DestroyZone("Bottom").y) {
        DestroySelf();
    }
}

void EnemyProjectileManager::OnTriggerEnter(const engine::Contact& contact) {
    if (isDestroyed || !contact.other) return;
    engine::LogDebug("[{}] 이 발사체 [{}]와 부딪힘, 관통?: {}, 태그: {}", contact.other->Name(),
                     object().Name(), canPassUnit, contact.other->Tag());
    if (!hits::IsAllyGround(*contact.other)) return;
    auto& battle = Battle();
    const auto& b = contact.otherBounds;
    // Passes the corner at the far end of the bounds, x + w and y + h, where ally shots pass x and
    // y.
    battle.GenBulletHit(battle.CalcBulletHit(transform(), {b.x + b.w, b.y + b.h}));
    if (!canPassUnit) DestroySelf();
}

void EnemyProjectileManager::SetDefault() {
    if (collider2d) collider2d->SetEnabled(true);
    MinionProjectile::SetDefault();
}

} // namespace units
