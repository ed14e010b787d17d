/*
 * An ally that shows an alert when its search finds an enemy and does not stop walking when hit;
 * the rest follows ManagerMinionDefault.
 */
#include "prototype/Minion01BCont.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "prototype/BulletEnermy.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void Minion01BCont::Describe(engine::Type<Minion01BCont>& type) {
    type.template Base<ManagerMinionDefault>();
    type.Field("Min01BHP", &Minion01BCont::Min01BHP);
    type.Field("FullMin01BHP", &Minion01BCont::FullMin01BHP);
    type.Field("Min01SightRange", &Minion01BCont::Min01SightRange);
    type.Field("Alert", &Minion01BCont::Alert);
}

void Minion01BCont::Search() {
    // The alert comes with each successful search, not just the first; without an EmojiGenPos the
    // unit still fights.
    if (SearchFor("enemyInf") && EmojiGenPos) Spawn(Alert, EmojiGenPos->transform.Position());
}

// Leaves UnderFire as it is, where the base Hit sets it.
void Minion01BCont::Hit(const BulletEnermy& bullet, engine::Object& shot) {
    PushLeft(engine::Random::Range(0.1f, 0.2f));
    engine::World::Get().Destroy(shot);
    Hurt(bullet.EBulletDamage + static_cast<float>(ZeroOrOne()));
}

} // namespace prototype
