/*
 * Connects units to the running battle: most helpers here go through Battle(), which throws when
 * there is none. Damage flows from TakeEnemyShot, which reads a shot's values, to LoseHp, which
 * changes the caller's hit points and tells the bar. MakeSplash and LeaveRip take objects from the
 * battle's pools, and do nothing when the pool hands out none.
 */
#include "units/common/UnitCommon.h"

#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "units/common/BattleLink.h"
#include "units/common/SplashObjectManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

#include <algorithm>

namespace units {

BattleLink& Battle() {
    if (!BattleLink::instance) throw engine::Error("the units have no battle to fight in");
    return *BattleLink::instance;
}

void AnimParams::List(engine::Animator* animator) {
    // Clearing first means a null animator leaves no names, so later writes are all skipped.
    names.clear();
    if (!animator) return;
    for (auto& p : animator->Controller().parameters)
        names.push_back(p.name);
}

bool AnimParams::Has(std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AnimParams::SetInteger(engine::Animator* a, std::string_view name, int value) const {
    if (a && Has(name)) a->SetInteger(name, value);
}
void AnimParams::SetBool(engine::Animator* a, std::string_view name, bool value) const {
    if (a && Has(name)) a->SetBool(name, value);
}
void AnimParams::SetFloat(engine::Animator* a, std::string_view name, float value) const {
    if (a && Has(name)) a->SetFloat(name, value);
}
void AnimParams::SetTrigger(engine::Animator* a, std::string_view name) const {
    if (a && Has(name)) a->SetTrigger(name);
}

std::string CurrentState(const engine::Animator* animator) {
    // A disabled animator also gives an empty name, the same answer as having none.
    if (!animator || !animator->IsActiveAndEnabled()) return {};
    return animator->CurrentStateName();
}

FloatDraw EngineDraw() {
    return [](float a, float b) { return engine::Random::Range(a, b); };
}

const data::UnitArmorTypeData& ArmourRow(int id) {
    return data::RowAt(data::GlobalState::unitArmorTypeDatas, id, "UnitArmorType");
}

float UnitDefault(data::UnitDefaultKeyEnumData key) {
    return data::RowAt(data::GlobalState::unitDefaultValueDatas, static_cast<int>(key), "UnitDefaultValue")
        .Value;
}

bool ClockStopped() {
    auto s = Battle().battleTimeState();
    return s == BattleTimeState::End || s == BattleTimeState::Waiting;
}

void MakeSplash(engine::Object& receiver, engine::Object* hpBar, bool isFromAlly, float damage,
                bool isToAir) {
    engine::Object* o = Battle().GetSplashGen();
    if (!o) return;
    auto* splash = o->Get<SplashObjectManager>();
    if (!splash) throw engine::Error("the splash pool's object has no SplashObjectManager");
    // The splash clears this flag whenever it is disabled, so it must be set again at each use;
    // without it the frame count never runs.
    splash->canHideControlInside = true;
    splash->isFromAlly = isFromAlly;
    splash->damage = damage;
    splash->isToAir = isToAir;
    engine::Vec3 at = receiver.transform.Position();
    // Without a bar the gap is 0 and the splash sits at the receiver's own height.
    float barY = hpBar ? hpBar->transform.Position().y : at.y;
    o->transform.SetPosition({at.x, rules::SplashHeight(at.y, barY), at.z});
    // Shown last, so that whoever it touches reads this hit's values and not those of its previous
    // use.
    o->SetActive(true);
}

void LoseHp(float& hp, engine::Object* hpBar, float damage) {
    // Nothing stops at 0: 5 hit points less 8 leave -3, and the caller decides what that means.
    hp -= damage;
    if (hpBar) Battle().HPBarSet(*hpBar, hp, -damage);
}

void GainHp(float& hp, float maxHp, engine::Object* hpBar, float amount) {
    hp = std::min(maxHp, hp + amount);
    // The bar is told the full amount even when the cap cuts it: 95 plus 10 with a maximum of 100
    // gives 100, reported as a gain of 10.
    if (hpBar) Battle().HPBarSet(*hpBar, hp, amount);
}

bool TakeEnemyShot(engine::Object& shot, BossShot& values) {
    auto* minionShot = shot.Get<EnemyProjectileManager>();
    if (!minionShot) return Battle().TakeBossShot(shot, values);
    // The flag lets a shot that touches several receivers strike only the first.
    if (minionShot->hasHit) return false;
    minionShot->hasHit = true;
    values = {minionShot->projectileDamage, minionShot->projectileCategory, minionShot->knockBackAmount,
              minionShot->splashDamageRate};
    return true;
}

void LeaveRip(const std::string& pool, engine::Vec3 at) {
    if (engine::Object* rip = Battle().GetRipGen(pool)) {
        rip->transform.SetPosition(at);
        rip->SetActive(true);
    }
}

} // namespace units
