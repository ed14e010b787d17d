/*
 * Runs an enemy from its walk to its death. Update moves it while UnderFire is false; the
 * registered operations EnemySearch, walk and callBullet let its clips switch between walking and
 * fighting through battleState. A contact with a BulletDefault goes to Struck, which pushes the
 * enemy, works out the damage, redraws the bar and handles the kill. Hit points, range, speed and
 * shot are read through virtual accessors, so a subclass can keep its own fields and reuse this
 * flow. Once dead_ is set, movement and hits are both ignored.
 */
#include "prototype/ManagerEnemyDefault.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Contact.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "prototype/BulletDefault.h"
#include "prototype/GageCont.h"
#include "prototype/ProtoKit.h"

#include <cmath>
#include <fmt/format.h>

namespace prototype {

void ManagerEnemyDefault::Describe(engine::Type<ManagerEnemyDefault>& type) {
    using E = ManagerEnemyDefault;
    type.Field("_anim", &E::_anim);
    type.Field("UnderFire", &E::UnderFire);
    type.Field("armor", &E::armor);
    type.Field("EBullet", &E::EBullet);
    type.Field("Coins", &E::Coins);
    type.Field("displayDmg", &E::displayDmg);
    type.Field("BulletGenPos", &E::BulletGenPos);
    type.Field("Enemy04Hp", &E::Enemy04Hp);
    type.Field("fullHp", &E::fullHp);
    type.Field("HealthBarBackground", &E::HealthBarBackground);
    type.Field("HealthBarFilled", &E::HealthBarFilled);
    type.Field("DetactRange", &E::DetactRange);
    type.Field("WalkSpeed", &E::WalkSpeed);
    type.Field("Rip", &E::Rip);
    type.Operation("EnemySearch", &E::EnemySearch);
    type.Operation("walk", &E::walk);
    type.Operation("callBullet", &E::callBullet);
    type.Operation("destroyEnemy", &E::destroyEnemy);
}

void ManagerEnemyDefault::Start() {
    UnderFire = false;
    // The current hit points become the full ones, so whatever fullHp was set to is overwritten
    // here.
    FullHp() = Hp();
    SetFill(HealthBarFilled, 1);
    if (HealthBarBackground) HealthBarBackground->SetActive(false);
    rageCharger = engine::World::Get().Find("gageManager");
    // Shortens the range by up to a tenth: 5 becomes 4.5 to 5, so enemies of one kind stop at
    // slightly different distances.
    Range() = engine::Random::Range(0.9f * Range(), Range());
}

void ManagerEnemyDefault::Update() {
    if (dead_) return;
    if (!UnderFire) {
        auto p = object().transform.LocalPosition();
        p.x -= Speed() * engine::Time::DeltaTime();
        object().transform.SetLocalPosition(p);
    }
    // The left end of the lane: the enemy is removed without a grave, coins or rage.
    if (object().transform.LocalPosition().x <= -5) {
        dead_ = true;
        engine::World::Get().Destroy(object());
    }
}

void ManagerEnemyDefault::SetState(int battleState) {
    if (_anim) _anim->SetInteger("battleState", battleState);
}

void ManagerEnemyDefault::EnemySearch() {
    float x = object().transform.Position().x;
    SearchMin.clear();
    for (engine::Object* o : engine::World::Get().FindAllWithTag("minionInf")) {
        // Positive only for allies to the left. At x 2 with range 5, an ally at -1 gives 3 and
        // counts; one at 3 gives -1 and does not.
        float d = x - o->transform.Position().x;
        if (d > 0 && d < Range()) SearchMin.emplace_back(o);
    }
    if (SearchMin.empty()) {
        walk();
        return;
    }
    UnderFire = true;
    SetState(1);
}

void ManagerEnemyDefault::walk() {
    UnderFire = false;
    SetState(0);
}

void ManagerEnemyDefault::callBullet() {
    if (BulletGenPos) Spawn(Shot(), BulletGenPos->transform.Position());
}

void ManagerEnemyDefault::destroyEnemy() {
    dead_ = true;
    Spawn(Rip, object().transform.Position());
    engine::World::Get().Destroy(object());
}

// Tagged shots of typeSet 0 (logged as a bullet) or 1 (logged as a bomb) have their damage cut to
// a whole number and scaled by a random factor. For 10.7, w is 10: a bullet does 4 to 5 to armour
// and 9 to 11 to infantry, a bomb 11 to 13 and 16 to 21. Untagged shots and other typeSet values
// keep the full 10.7.
float ManagerEnemyDefault::Damage(bool armoured, const BulletDefault& bullet, bool taggedBullet) {
    if (!taggedBullet) return bullet.BulletDamage;
    float w = std::trunc(bullet.BulletDamage);
    if (armoured && bullet.typeSet == 0) {
        engine::LogInfo("기갑이 총알을 맞은 경우");
        return engine::Random::Range(0.3f, 0.4f) * w + 1;
    }
    if (armoured && bullet.typeSet == 1) {
        engine::LogInfo("기갑이 폭탄을 맞은 경우");
        return engine::Random::Range(1.0f, 1.2f) * w + 1;
    }
    if (!armoured && bullet.typeSet == 0) {
        engine::LogInfo("보병이 총알을 맞은 경우");
        return engine::Random::Range(0.9f, 1.1f) * w;
    }
    if (!armoured && bullet.typeSet == 1) {
        engine::LogInfo("보병이 폭탄을 맞은 경우");
        return engine::Random::Range(1.5f, 2.0f) * w + 1;
    }
    return bullet.BulletDamage;
}

void ManagerEnemyDefault::KnockBack(float distance) {
    auto p = object().transform.LocalPosition();
    p.x += distance;
    object().transform.SetLocalPosition(p);
}

void ManagerEnemyDefault::ShowDamage(const std::string& templateName, float damage) {
    // The number is decoration: if nothing is spawned or it has no Text, the damage still stands.
    if (engine::Object* number = SpawnOnScreen(templateName, object().transform.Position()))
        if (auto* text = number->Get<engine::ui::Text>()) text->SetText(fmt::format("-{:.0f}", damage));
}

void ManagerEnemyDefault::Struck(const BulletDefault& bullet, engine::Object& shot) {
    KnockBack(bullet.knockBack);
    float d = Damage(armor, bullet, shot.Tag() == "bullet");
    Hp() -= d;
    // A full value of zero would divide by zero, so the bar is shown empty instead.
    SetFill(HealthBarFilled, FullHp() > 0 ? Hp() / FullHp() : 0);
    ShowDamage(displayDmg, d);
    FlashBar(*this, HealthBarBackground);
    if (Hp() <= 0) {
        destroyEnemy();
        if (bullet.heroSet) {
            // A missing gauge manager or GageCont only skips the charge; the coins drop either
            // way.
            if (rageCharger)
                if (auto* gauges = rageCharger->Get<GageCont>()) gauges->rageCharge();
            Spawn(Coins, object().transform.Position());
        }
    }
}

void ManagerEnemyDefault::OnTriggerEnter(const engine::Contact& contact) {
    // Several shots can touch the enemy; those arriving after its death must not pay out a second
    // kill.
    if (dead_ || !contact.other) return;
    if (auto* bullet = contact.other->Get<BulletDefault>()) Struck(*bullet, *contact.other);
}

} // namespace prototype
