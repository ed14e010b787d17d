/*
 * Replaces only the hit handling of ManagerEnemyDefault; walking, searching and firing stay in the
 * base, which reaches the boss's own fields through the overridden accessors.
 */
#include "prototype/ManagerEnemyBoss.h"

#include "prototype/BulletDefault.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void ManagerEnemyBoss::Describe(engine::Type<ManagerEnemyBoss>& type) {
    type.template Base<ManagerEnemyDefault>();
    type.Field("BsBullet", &ManagerEnemyBoss::BsBullet);
    type.Field("BsdisplayDmg", &ManagerEnemyBoss::BsdisplayDmg);
    type.Field("BsHp", &ManagerEnemyBoss::BsHp);
    type.Field("BsfullHp", &ManagerEnemyBoss::BsfullHp);
    type.Field("BsDetactRange", &ManagerEnemyBoss::BsDetactRange);
    type.Field("BsWalkSpeed", &ManagerEnemyBoss::BsWalkSpeed);
}

void ManagerEnemyBoss::Struck(const BulletDefault& bullet, engine::Object& shot) {
    bool tagged = shot.Tag() == "bullet";
    if (tagged) {
        KnockBack(bullet.knockBack);
        SetState(2);
    }
    // Armour is passed as true whatever the armor field says; an untagged shot does its plain
    // damage.
    float d = Damage(true, bullet, tagged);
    BsHp -= d;
    SetFill(HealthBarFilled, BsfullHp > 0 ? BsHp / BsfullHp : 0);
    ShowDamage(BsdisplayDmg, d);
    FlashBar(*this, HealthBarBackground);
    if (BsHp <= 0) {
        // With dead_ set, the base Update and OnTriggerEnter return at once, so the body neither
        // walks nor takes more hits.
        dead_ = true;
        SetState(3);
    }
}

} // namespace prototype
