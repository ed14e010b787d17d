/*
 * Runs a pooled boss shot from activation to deactivation. Enabling it calls Init, which copies
 * the skill row into working fields and prepares the chosen trajectory; FixedUpdate then moves it
 * until it lands, leaves the field or times out. Those endings and ally contact go through
 * EdestroySelf, which freezes the shot, shows the spark and deactivates the object. The skill
 * data, animParam and position must therefore be set before the object is activated.
 */
#include "units/boss/BulletBossProjectile.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "units/boss/BattleBossManager.h"
#include "units/boss/BossBattle.h"
#include "units/common/BattleLink.h"
#include "units/common/HitRules.h"

#include <cmath>

namespace units {

using data::TrajectoryEnumData;
using engine::Vec3;

namespace {
constexpr float kDegrees = 57.29578f;
BattleBossManager* Boss() {
    return BattleBossManager::instance.Get();
}
} // namespace

void BulletBossProjectile::Awake() {
    // The first name found wins, so the order matters if a template holds several of these
    // objects.
    for (const char* name : {"bullet", "bomb", "cannon", "sword", "torpedo"})
        if (engine::Object* body = object().Find(name)) {
            bullet = body;
            break;
        }
    EBulletSpark = object().Find("comm_spark_n");
    if (!EBulletSpark) EBulletSpark = object().Find("comm_explosion");
}

void BulletBossProjectile::Start() {
    Battle().SetProjectileHide(object());
}

// Init runs on every activation, not just the first, because pooled shots are reused. While shots
// are hidden, the object switches itself off again before any setup.
void BulletBossProjectile::OnEnable() {
    if (Battle().isProjectileHide()) {
        object().SetActive(false);
        return;
    }
    Init();
}

void BulletBossProjectile::OnDisable() {
    transform().SetPosition({0, 0, 0});
    if (trajectoryType == TrajectoryEnumData::SpinningShellParabola && bullet)
        bullet->transform.SetLocalRotation(0);
    // An empty arc keeps the next use from starting on this flight's curve.
    bezierCurves = {};
    struck = false;
}

void BulletBossProjectile::Init() {
    arcValue = 0;
    hideTime = 0;
    struck = false;
    canPassUnit = data.CanPassUnit;
    trajectoryType = data.Trajectory;
    projectileCategory = data.ProjectileCategory;
    const float base = data.Damage + bossDefaultDamage;
    const float spread = boss::DamageSpread(base);
    // A base of 50 has a spread of 15, so the rolled damage lies between 35 and 65.
    projectileDamage = base + engine::Random::Range(-spread, spread);
    splashDamageRate = data.SplashDamageRate;
    EBulletSpeedX = data.SpeedX;
    EBulletSpeedY = data.SpeedY;
    knockBackAmount = data.KnockedbackAmount;
    if (data.BulletAngle != 0) transform().SetLocalRotation(data.BulletAngle);
    if (BattleBossManager* boss = Boss()) {
        // The marker key is the trigger name plus "Pos", so "Attack1" looks up "Attack1Pos".
        auto marker = boss->attackPosDic.find(animParam + "Pos");
        if (marker != boss->attackPosDic.end() && marker->second) xPos = marker->second.Get();
    }
    // The spawn height sets the lift of later bounces, so it is read before the shot moves.
    firstHeight = transform().Position().y;
    isBump = false;
    if (bullet && !bullet->ActiveSelf()) bullet->SetActive(true);
    if (EBulletSpark) EBulletSpark->SetActive(false);
    hasHit = false;
    switch (trajectoryType) {
    case TrajectoryEnumData::ShellParabola:
    case TrajectoryEnumData::SpinningShellParabola:
        if (HasMarker() && MarkerCount() > 0) {
            BattleBossManager* boss = Boss();
            int n = boss ? boss->bulletCnt : 0;
            // bulletCnt picks which marker child this shell aims at. Past the last child it goes
            // back to 0, here and on the boss, so with three children a count of 3 aims at child
            // 0.
            if (n >= MarkerCount() || n < 0) {
                if (boss) boss->bulletCnt = 0;
                n = 0;
            }
            Vec3 p = transform().Position();
            bezierCurves = boss::BossArc(p, MarkerChild(n), 0, data.Height, p.z);
        }
        break;
    case TrajectoryEnumData::RandomPath:
        // Varies the horizontal speed by up to half either way: 10 becomes 5 to 15.
        EBulletSpeedX += engine::Random::Range(-0.5f * EBulletSpeedX, 0.5f * EBulletSpeedX);
        break;
    case TrajectoryEnumData::BouncingBall:
        boundCnt = 0;
        // Being different from boundCnt, -1 makes the first physics step build the first arc.
        preBoundCnt = -1;
        break;
    case TrajectoryEnumData::AttackAll:
        StrikeAllInFront();
        break;
    default:
        break;
    }
    if (HasMarker()) goundY = xPos->transform.Position().y;
}

int BulletBossProjectile::MarkerCount() const {
    return xPos ? xPos->ChildCount() : 0;
}

Vec3 BulletBossProjectile::MarkerChild(int i) const {
    return xPos->Child(i).transform.Position();
}

Vec3 BulletBossProjectile::Arc(float t) const {
    return trajectory::MakeArc(bezierCurves, t);
}

void BulletBossProjectile::StrikeAllInFront() {
    BattleBossManager* boss = Boss();
    const float bossX = boss ? boss->transform().Position().x : transform().Position().x;
    for (engine::Object* target : engine::World::Get().FindAllWithTag("allyGround")) {
        if (!target->ActiveInHierarchy() || target->transform.Position().x > bossX) continue;
        // Cleared before each hand-over so a hit flagged for one receiver does not carry over to
        // the next.
        hasHit = false;
        BossBattle::HandShotTo(*target, object());
    }
    struck = true;
}

void BulletBossProjectile::Move(float dx, float dy) {
    // Along the shot's own axes, so a tilted shot flies the way it points.
    const float r = transform().Rotation() / kDegrees;
    const float c = std::cos(r), s = std::sin(r);
    Vec3 p = transform().Position();
    transform().SetPosition({p.x + c * dx - s * dy, p.y + s * dx + c * dy, p.z});
}

// Checks only the ground and the left edge. The 0.7 margin ends a shot above the marker: with
// Ground at -3 it stops at -2.3.
bool BulletBossProjectile::PastEdge() const {
    Vec3 p = transform().Position();
    return p.y <= Battle().DestroyZone("Ground").y + 0.7f || p.x <= Battle().DestroyZone("Left").x;
}

void BulletBossProjectile::TurnBodyAlong(Vec3 ahead) {
    if (!bullet) return;
    const float turn = bullet->transform.Rotation() / kDegrees;
    // Once the body is tilted to about 45 degrees it keeps that angle for the rest of the fall.
    if (std::sin(turn) >= 0.7f) return;
    Vec3 p = transform().Position();
    // The angle is taken from the point ahead back to the shot, so 0 means flying left; a point
    // one left and one below gives 45. The root's rotation is then subtracted because the body's
    // is set locally.
    const float want = std::atan2(p.y - ahead.y, p.x - ahead.x) * kDegrees;
    bullet->transform.SetLocalRotation(want - transform().Rotation());
}

void BulletBossProjectile::FixedUpdate() {
    if (isBump) return;
    const float dt = engine::Time::FixedDeltaTime();
    switch (trajectoryType) {
    case TrajectoryEnumData::BulletStraight:
        // Positive SpeedX flies left, hence the minus sign.
        Move(-EBulletSpeedX * dt, EBulletSpeedY * dt);
        if (PastEdge()) EdestroySelf();
        return;
    case TrajectoryEnumData::ShellParabola:
    case TrajectoryEnumData::SpinningShellParabola:
        if (HasMarker() && MarkerCount() > 0) {
            // On an arc SpeedX is progress per second, not distance: 0.5 with a 0.02 step advances
            // the parameter by 0.01.
            arcValue += EBulletSpeedX * dt;
            Vec3 p = Arc(arcValue);
            transform().SetPosition(p);
            if (trajectoryType == TrajectoryEnumData::SpinningShellParabola)
                TurnBodyAlong(Arc(arcValue + EBulletSpeedX * dt));
            // The landing's own height replaces the shot's, so during flight only x decides when
            // it lands.
            if (boss::Landed({p.x, bezierCurves.p4.y, p.z}, bezierCurves.p4, goundY)) EdestroySelf();
        } else {
            // No marker: it falls like a random-path shot onto the last ground it knew.
            EBulletSpeedY -= 0.2f;
            Move(-EBulletSpeedX * dt, EBulletSpeedY * dt);
            if (transform().Position().y - goundY < 0.01f) EdestroySelf();
        }
        return;
    case TrajectoryEnumData::RandomPath:
        // The pull is per physics step and not scaled by dt, so the path depends on the step
        // length. A vertical speed of 4 reaches 0 after 20 steps.
        EBulletSpeedY -= 0.2f;
        Move(-EBulletSpeedX * dt, EBulletSpeedY * dt);
        if (PastEdge()) EdestroySelf();
        return;
    case TrajectoryEnumData::InPlace:
        hideTime += dt;
        // A HideTime of 0 means no time limit.
        if (data.HideTime != 0 && hideTime > data.HideTime) EdestroySelf();
        return;
    case TrajectoryEnumData::BouncingBall: {
        const int count = MarkerCount();
        // Without a marker the count is 0, so the shot ends here before MarkerChild could use the
        // absent marker.
        if (boundCnt >= count) {
            EdestroySelf();
            return;
        }
        // Each new bounce builds one arc from the previous landing child to the next. Three
        // children give spawn to 0, 0 to 1 and 1 to 2, then the shot ends.
        if (boundCnt != preBoundCnt) {
            preBoundCnt = boundCnt;
            arcValue = 0;
            Vec3 from = boundCnt == 0 ? transform().Position() : MarkerChild(boundCnt - 1);
            bezierCurves = boss::BossArc(from, MarkerChild(boundCnt), 0,
                                         boss::BounceHeight(firstHeight, boundCnt), transform().Position().z);
        }
        arcValue += EBulletSpeedX * dt;
        Vec3 p = Arc(arcValue);
        transform().SetPosition(p);
        if (boss::Landed(p, bezierCurves.p4, goundY)) {
            boundCnt += 1;
            if (boundCnt >= count) EdestroySelf();
        }
        return;
    }
    case TrajectoryEnumData::SequentialDrop:
        EBulletSpeedY -= 0.4f;
        Move(-EBulletSpeedX * dt, EBulletSpeedY * dt);
        if (PastEdge()) EdestroySelf();
        return;
    case TrajectoryEnumData::AttackAll:
        // It has struck everything in front when it was fired; it must not linger in the pool's way.
        if (struck) {
            EdestroySelf();
            return;
        }
        if (PastEdge()) EdestroySelf();
        return;
    default:
        if (PastEdge()) EdestroySelf();
        return;
    }
}

void BulletBossProjectile::OnTriggerEnter(const engine::Contact& contact) {
    // A shot already ending ignores further contacts. One that can pass units shows a hit effect
    // on each contact and flies on.
    if (isBump || !contact.other || !hits::IsAllyGround(*contact.other)) return;
    const auto& b = contact.otherBounds;
    Battle().GenBulletHit(Battle().CalcBulletHit(transform(), {b.x + b.w, b.y + b.h}));
    if (!canPassUnit) EdestroySelf();
}

void BulletBossProjectile::EdestroySelf() {
    if (isBump) return;
    // Set before the routine starts so that movement, contacts and repeated calls stop at once,
    // while the object stays active to run the spark.
    isBump = true;
    if (bullet) bullet->SetActive(false);
    StartRoutine(CoSpark());
}

engine::Routine BulletBossProjectile::CoSpark() {
    if (EBulletSpark) {
        EBulletSpark->transform.SetPosition(transform().Position());
        EBulletSpark->SetActive(true);
        co_await engine::Seconds(wait1f);
        EBulletSpark->SetActive(false);
    }
    object().SetActive(false);
}

} // namespace units
