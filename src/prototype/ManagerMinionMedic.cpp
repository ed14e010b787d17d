#include "prototype/ManagerMinionMedic.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "prototype/BulletEnermy.h"
#include "prototype/BulletHeal.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void ManagerMinionMedic::Search() {
    SearchFor("minionInf");
}

void ManagerMinionMedic::Hit(const BulletEnermy& bullet, engine::Object& shot) {
    PushLeft(engine::Random::Range(0.1f, 0.2f));
    engine::World::Get().Destroy(shot);
    Hurt(bullet.EBulletDamage + static_cast<float>(ZeroOrOne()));
}

// Below 100 the medic takes the whole heal, past its full points; the bar is left as it is.
void ManagerMinionMedic::Healed(engine::Object& other) {
    if (other.Tag() != "Bullet" || CurrentHP >= 100) return;
    if (auto* heal = other.Get<BulletHeal>()) CurrentHP += heal->Heal;
}

} // namespace prototype
