/*
 * Makes the ally a shield: the search leads to bracing instead of firing, and hits are weakened
 * before they reach the base's Hurt.
 */
#include "prototype/ManagerMinion00.h"

#include "engine/core/Random.h"
#include "prototype/BulletEnermy.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void ManagerMinion00::Describe(engine::Type<ManagerMinion00>& type) {
    type.template Base<ManagerMinionDefault>();
    type.Field("Min00HP", &ManagerMinion00::Min00HP);
    type.Field("FullMin00HP", &ManagerMinion00::FullMin00HP);
    type.Operation("defence", &ManagerMinion00::defence);
}

void ManagerMinion00::Search() {
    auto found = Ahead("enemyInf");
    SearchEnemies.assign(found.begin(), found.end());
    if (found.empty())
        walk();
    else
        defence();
}

void ManagerMinion00::defence() {
    UnderFire = true;
    SetState(1);
}

// UnderFire is left alone, so a hit does not stop a walking shield. With EBulletDamage 10 and a
// ZeroOrOne of 1, the loss is 11 / 3, about 3.67.
void ManagerMinion00::Hit(const BulletEnermy& bullet, engine::Object&) {
    PushLeft(engine::Random::Range(0.1f, 0.2f));
    SetState(2);
    Hurt((bullet.EBulletDamage + static_cast<float>(ZeroOrOne())) / 3);
}

} // namespace prototype
