/*
 * Gives the ally two kinds of target and a separate attack for each. Search picks the battleState,
 * and the clips then call callBullet or callBulletAir to fire; walking, health and death stay in
 * ManagerMinionDefault.
 */
#include "prototype/ManagerMinionAir.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "prototype/BulletEnermy.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void ManagerMinionAir::Describe(engine::Type<ManagerMinionAir>& type) {
    type.template Base<ManagerMinionDefault>();
    type.Field("BulletAirN", &ManagerMinionAir::BulletAirN);
    type.Field("BulletAirS", &ManagerMinionAir::BulletAirS);
    type.Operation("callBulletAir", &ManagerMinionAir::callBulletAir);
}

void ManagerMinionAir::Search() {
    auto air = Ahead("enemyAir");
    // Any aircraft in sight settles the search, so ground enemies are looked at only when the air
    // is empty. State 1 stands for air, state 2 for ground.
    if (!air.empty()) {
        SearchEnemies.assign(air.begin(), air.end());
        UnderFire = true;
        SetState(1);
        return;
    }
    auto ground = Ahead("enemyInf");
    SearchEnemies.assign(ground.begin(), ground.end());
    if (ground.empty()) {
        walk();
        return;
    }
    UnderFire = true;
    SetState(2);
}

// Unlike the base, ground fire makes no CriRate roll and uses BulletN each time.
void ManagerMinionAir::Shoot() {
    if (BulletGenPos) Spawn(BulletN, BulletGenPos->transform.Position());
}

// The air shots choose the other way round from the ground ones: a lucky roll gives the plain one.
void ManagerMinionAir::callBulletAir() {
    if (!BulletGenPos) return;
    int roll = engine::Random::Range(1, 100);
    // With CriRate 10, a roll of 7 fires BulletAirN and a roll of 11 fires BulletAirS.
    Spawn(CriRate >= static_cast<float>(roll) ? BulletAirN : BulletAirS, BulletGenPos->transform.Position());
}

void ManagerMinionAir::Hit(const BulletEnermy& bullet, engine::Object& shot) {
    PushLeft(engine::Random::Range(0.0f, 0.5f));
    engine::World::Get().Destroy(shot);
    Hurt(bullet.EBulletDamage + static_cast<float>(ZeroOrOne()));
}

} // namespace prototype
