/*
 * Lets an enemy take damage from objects tagged bullet and shows it on a health bar. Start notes
 * the starting health as the full amount, and OnTriggerEnter pushes the enemy to the right, lowers
 * its health, refills the bar to match and destroys the enemy at zero or below.
 */
#include "prototype/EnemyTempAir.h"

#include "engine/core/Random.h"
#include "engine/scene/Contact.h"
#include "engine/scene/World.h"
#include "prototype/BulletDefault.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void EnemyTempAir::Describe(engine::Type<EnemyTempAir>& type) {
    type.Field("EnemyTempHp", &EnemyTempAir::EnemyTempHp);
    type.Field("fullTempHp", &EnemyTempAir::fullTempHp);
    type.Field("HealthBarBackground", &EnemyTempAir::HealthBarBackground);
    type.Field("HealthBarFilled", &EnemyTempAir::HealthBarFilled);
}

void EnemyTempAir::Start() {
    fullTempHp = EnemyTempHp;
    SetFill(HealthBarFilled, 1);
}

void EnemyTempAir::OnTriggerEnter(const engine::Contact& contact) {
    if (dead_ || !contact.other || contact.other->Tag() != "bullet") return;
    auto* bullet = contact.other->Get<BulletDefault>();
    // The tag alone does not prove a BulletDefault; without one there is no damage to read and the
    // touch is ignored.
    if (!bullet) return;
    auto p = object().transform.LocalPosition();
    p.x += engine::Random::Range(0.1f, 0.2f);
    object().transform.SetLocalPosition(p);
    EnemyTempHp -= bullet->BulletDamage + static_cast<float>(ZeroOrOne());
    // With 100 full, a damage of 10 and a 0 from ZeroOrOne, 90 is left and the fill is 0.9; the
    // test avoids dividing by a full value of zero.
    SetFill(HealthBarFilled, fullTempHp > 0 ? EnemyTempHp / fullTempHp : 0);
    if (HealthBarBackground) HealthBarBackground->SetActive(true);
    if (EnemyTempHp <= 0) {
        dead_ = true;
        engine::World::Get().Destroy(object());
    }
}

} // namespace prototype
