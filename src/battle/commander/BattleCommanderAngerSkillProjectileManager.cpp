/*
 * Runs one pooled shot from switch-on to switch-off. OnEnable resets the life's state, so speed,
 * damage and vector have to be in place before the object is activated; Update then moves it and
 * tests the field's borders and the ground. A border sends it straight to SetDefault, while the
 * ground or an enemy contact goes through DestroySelf and CoExplode, which reach SetDefault after
 * the burst. isDestroyed is the shared gate: once set, movement and contacts stop until the next
 * OnEnable.
 */
#include "battle/commander/BattleCommanderAngerSkillProjectileManager.h"

#include "battle/commander/CommanderShot.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "units/common/HitRules.h"

#include <algorithm>

namespace battle {

void BattleCommanderAngerSkillProjectileManager::Describe(
    engine::Type<BattleCommanderAngerSkillProjectileManager>& type) {
    type.Field("projectile", &BattleCommanderAngerSkillProjectileManager::projectile);
    type.Field("explosion", &BattleCommanderAngerSkillProjectileManager::explosion);
    type.Field("projectileDamage", &BattleCommanderAngerSkillProjectileManager::projectileDamage);
    type.Field("debuffID", &BattleCommanderAngerSkillProjectileManager::debuffID);
    type.Field("debuffDamage", &BattleCommanderAngerSkillProjectileManager::debuffDamage);
    type.Field("knockBackAmount", &BattleCommanderAngerSkillProjectileManager::knockBackAmount);
    type.Field("projectileVector", &BattleCommanderAngerSkillProjectileManager::projectileVector);
    type.Field("canAttackAir", &BattleCommanderAngerSkillProjectileManager::canAttackAir);
    type.Field("canPassUnit", &BattleCommanderAngerSkillProjectileManager::canPassUnit);
    type.Operation("DestroySelf", &BattleCommanderAngerSkillProjectileManager::DestroySelf);
    type.Operation("SetDefault", &BattleCommanderAngerSkillProjectileManager::SetDefault);
}

void BattleCommanderAngerSkillProjectileManager::OnEnable() {
    if (!ShowCommanderShot(object(), registeredHide)) return;
    // The template's vector is the unit of flight; the factory's speed scales it afresh each life.
    if (!vectorKept) {
        // Kept once because projectileVector is overwritten below: a start of {8, 0} at speed 1.5
        // flies at {12, 0} in each life, where scaling the field itself would give {18, 0} in the
        // second.
        startVector = projectileVector;
        vectorKept = true;
    }
    hasHit = isDestroyed = false;
    projectileDamage = SpreadShotDamage(projectileDamage);
    hitGuids.clear();
    groundLocY = -1;
    projectileVector = {startVector.x * projectileSpeed, startVector.y * projectileSpeed};
    // Without a commander or a muzzle object the shot starts where it last stood, which after
    // SetDefault is the origin.
    if (PlayerManager* commander = PlayerManager::instance.Get())
        if (engine::Object* gun = commander->skillPos.bullet.Get())
            transform().SetPosition(gun->transform.Position());
}

void BattleCommanderAngerSkillProjectileManager::Update() {
    if (isDestroyed) return;
    BattleManager* bm = BattleManager::instance.Get();
    const float dt = engine::Time::DeltaTime();
    auto p = transform().Position();
    p.x += projectileVector.x * dt;
    p.y += projectileVector.y * dt;
    transform().SetPosition(p);
    if (!bm) return;
    auto& zone = bm->destroyZone;
    const bool outside = (zone.Right && p.x > zone.Right->transform.Position().x) ||
                         (zone.Left && p.x < zone.Left->transform.Position().x) ||
                         (zone.Top && p.y > zone.Top->transform.Position().y);
    if (outside) {
        engine::LogDebug("[{0}] 이 [{1}] 위치에서 destroyZone을 벗어나 터짐", object().Name(), p.x);
        // Leaving the field skips the burst, and the return keeps the ground test from starting
        // one on an object already switched off.
        SetDefault();
        return;
    }
    // Height counts just for shots that cannot attack air. With groundLocY at -1, a shot at y
    // -1.02 bursts and one at exactly -1 flies on.
    if (!canAttackAir && p.y < groundLocY) {
        engine::LogDebug("[{0}] 이 [{1}] 위치에서 땅에 부딪혀 터짐", object().Name(), p.y);
        DestroySelf();
    }
}

void BattleCommanderAngerSkillProjectileManager::OnTriggerEnter(const engine::Contact& contact) {
    if (!contact.other || isDestroyed) return;
    engine::LogDebug("[{0}] 이 발사체 [{1}] 와 부딪힘. 관통?: {2}, 태그: {3}", object().Name(),
                     contact.other->Name(), canPassUnit, contact.other->Tag());
    // Enemies are recognised by object name, so a contact with another name leaves the shot flying
    // and makes no hit effect.
    if (!units::hits::IsEnemyFighter(contact.other->Name())) return;
    if (ObjectGenerate* factory = ObjectGenerate::instance.Get())
        factory->GenBulletHit(factory->CalcBulletHit(
            {contact.otherBounds.x, contact.otherBounds.y, transform().Position().z}, object()));
    if (!canPassUnit) DestroySelf();
}

void BattleCommanderAngerSkillProjectileManager::DestroySelf() {
    if (isDestroyed) return;
    // Set before the routine starts, so that a second contact cannot begin a second burst.
    // SetDefault leaves it set; OnEnable clears it.
    isDestroyed = true;
    StartRoutine(CoExplode());
}

engine::Routine BattleCommanderAngerSkillProjectileManager::CoExplode() {
    // Used when there is no burst object, no animator or no first clip with a positive length;
    // otherwise the first clip's length decides.
    float wait = 0.1f;
    if (engine::Object* boom = explosion.Get()) {
        boom->SetActive(true);
        if (auto* anim = boom->Get<engine::Animator>())
            if (auto clips = anim->Clips(); !clips.empty() && clips.front().length > 0)
                wait = clips.front().length;
    }
    if (engine::Object* body = projectile.Get()) body->SetActive(false);
    co_await engine::Seconds(wait);
    SetDefault();
}

// Restores body and burst here because OnEnable does not touch them: the next life relies on
// finding them as this leaves them.
void BattleCommanderAngerSkillProjectileManager::SetDefault() {
    trajectory = data::TrajectoryEnumData::None;
    transform().SetPosition({0, 0, 0});
    hasHit = false;
    if (engine::Object* boom = explosion.Get()) boom->SetActive(false);
    if (engine::Object* body = projectile.Get()) body->SetActive(true);
    object().SetActive(false);
    hitGuids.clear();
}

} // namespace battle
