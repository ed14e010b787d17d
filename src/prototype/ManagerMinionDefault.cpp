/*
 * Carries the common life of an ally: Update walks it right while UnderFire is false, and the
 * operations its clips call search, fire or send it walking again. Contacts are sorted by tag into
 * Hit for enemy shots and Healed for the rest. Subclasses override the search, shooting and hit
 * steps but share Ahead, Hurt and PushLeft, which read health and sight through virtual accessors.
 * dead_ is set before the object is destroyed, and it stops both movement and contacts.
 */
#include "prototype/ManagerMinionDefault.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Contact.h"
#include "engine/scene/World.h"
#include "prototype/BulletEnermy.h"
#include "prototype/BulletHeal.h"
#include "prototype/ProtoKit.h"

#include <algorithm>

namespace prototype {

void ManagerMinionDefault::Describe(engine::Type<ManagerMinionDefault>& type) {
    using M = ManagerMinionDefault;
    type.Field("UnderFire", &M::UnderFire);
    type.Field("_anim", &M::_anim);
    type.Field("SightRange", &M::SightRange);
    type.Field("WalkSpeed", &M::WalkSpeed);
    type.Field("CurrentHP", &M::CurrentHP);
    type.Field("FullHP", &M::FullHP);
    type.Field("HealthBarBackground", &M::HealthBarBackground);
    type.Field("HealthBarFilled", &M::HealthBarFilled);
    type.Field("MinRip", &M::MinRip);
    type.Field("BulletN", &M::BulletN);
    type.Field("BulletS", &M::BulletS);
    type.Field("CriRate", &M::CriRate);
    type.Field("BulletGenPos", &M::BulletGenPos);
    type.Field("EmojiGenPos", &M::EmojiGenPos);
    type.Operation("EnemySearch", &M::EnemySearch);
    type.Operation("walk", &M::walk);
    type.Operation("Undefire", &M::Undefire);
    type.Operation("callBullet", &M::callBullet);
}

void ManagerMinionDefault::Start() {
    UnderFire = false;
    if (HealthBarBackground) HealthBarBackground->SetActive(false);
    // Full points are taken from the current ones at the start, so a set FullHP does not last.
    FullHp() = Hp();
    SetFill(HealthBarFilled, 1);
    // Takes up to a tenth off the sight, so 3 becomes 2.7 to 3; kinds whose ReducesSight is false
    // keep theirs whole.
    if (ReducesSight()) Sight() -= engine::Random::Range(0.0f, 0.1f) * Sight();
}

void ManagerMinionDefault::Update() {
    if (dead_) return;
    if (!UnderFire) {
        auto p = object().transform.LocalPosition();
        p.x += WalkSpeed * engine::Time::DeltaTime();
        object().transform.SetLocalPosition(p);
    }
    // The right end of the lane: the unit leaves without a grave.
    if (object().transform.LocalPosition().x >= 5) {
        dead_ = true;
        engine::World::Get().Destroy(object());
    }
}

std::vector<engine::Object*> ManagerMinionDefault::Ahead(const std::string& tag) {
    std::vector<engine::Object*> out;
    float x = object().transform.Position().x;
    for (engine::Object* o : engine::World::Get().FindAllWithTag(tag)) {
        float d = o->transform.Position().x - x;
        // The distance must be above zero, so an object at the same x is not ahead; one exactly at
        // the sight limit is not seen either.
        if (o != &object() && d > 0 && d < Sight()) out.push_back(o);
    }
    return out;
}

void ManagerMinionDefault::SetState(int battleState) {
    if (_anim) _anim->SetInteger("battleState", battleState);
}

// The result lets a caller add its own step on a find, as Minion01BCont does with its alert.
bool ManagerMinionDefault::SearchFor(const std::string& tag) {
    auto found = Ahead(tag);
    SearchEnemies.assign(found.begin(), found.end());
    if (found.empty()) {
        walk();
        return false;
    }
    UnderFire = true;
    SetState(1);
    return true;
}

void ManagerMinionDefault::Search() {
    SearchFor("enemyInf");
}

void ManagerMinionDefault::walk() {
    UnderFire = false;
    SetState(0);
}

void ManagerMinionDefault::Shoot() {
    if (!BulletGenPos) return;
    int roll = engine::Random::Range(1, 100);
    // With CriRate 10, a roll of 10 or less fires BulletS and a higher one BulletN.
    Spawn(CriRate >= static_cast<float>(roll) ? BulletS : BulletN, BulletGenPos->transform.Position());
}

void ManagerMinionDefault::PushLeft(float distance) {
    auto p = object().transform.LocalPosition();
    p.x -= distance;
    object().transform.SetLocalPosition(p);
}

// The bar is redrawn before the death check. Callers push the unit first and call this last, so
// the grave appears where the push left it.
void ManagerMinionDefault::Hurt(float damage) {
    Hp() -= damage;
    SetFill(HealthBarFilled, FullHp() > 0 ? Hp() / FullHp() : 0);
    FlashBar(*this, HealthBarBackground);
    if (Hp() <= 0) {
        dead_ = true;
        Spawn(MinRip, object().transform.Position());
        engine::World::Get().Destroy(object());
    }
}

void ManagerMinionDefault::Hit(const BulletEnermy& bullet, engine::Object& shot) {
    // Being hit stops the unit even with no enemy in sight; it moves again once walk() runs, for
    // example after a search that finds nothing.
    UnderFire = true;
    PushLeft(engine::Random::Range(0.1f, 0.2f));
    engine::World::Get().Destroy(shot);
    Hurt(bullet.EBulletDamage + static_cast<float>(ZeroOrOne()));
}

void ManagerMinionDefault::Mend(float amount) {
    // At 95 of 100 points, a heal of 10 gives 100, not 105.
    Hp() = std::min(FullHp(), Hp() + amount);
    SetFill(HealthBarFilled, FullHp() > 0 ? Hp() / FullHp() : 0);
    FlashBar(*this, HealthBarBackground);
}

void ManagerMinionDefault::Healed(engine::Object& other) {
    // A unit at full points ignores the shot, so its bar does not flash for nothing.
    if (other.Tag() != "bullet" || Hp() >= FullHp()) return;
    if (auto* heal = other.Get<BulletHeal>()) Mend(heal->Heal);
}

void ManagerMinionDefault::OnTriggerEnter(const engine::Contact& contact) {
    if (dead_ || !contact.other) return;
    engine::Object& other = *contact.other;
    if (other.Tag() == "enemyBullet") {
        if (auto* bullet = other.Get<BulletEnermy>()) Hit(*bullet, other);
        // Returns even when the tagged object has no BulletEnermy, so an enemy shot is never tried
        // as healing.
        return;
    }
    Healed(other);
}

} // namespace prototype
