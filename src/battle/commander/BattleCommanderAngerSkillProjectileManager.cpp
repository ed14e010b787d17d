#include "battle/commander/BattleCommanderAngerSkillProjectileManager.h"

#include "battle/commander/BattleLinks.h"
#include "battle/commander/PlayerManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace battle {

namespace {
float MarkerX(std::string_view name, float fallback) {
    auto* o = engine::World::Get().Find(name);
    return o ? o->transform.Position().x : fallback;
}
float MarkerY(std::string_view name, float fallback) {
    auto* o = engine::World::Get().Find(name);
    return o ? o->transform.Position().y : fallback;
}
} // namespace

void BattleCommanderAngerSkillProjectileManager::Describe(
    engine::Type<BattleCommanderAngerSkillProjectileManager>& type) {
    using M = BattleCommanderAngerSkillProjectileManager;
    type.Child("projectile", &M::projectile, "projectile");
    type.Field("explosion", &M::explosion);
    type.Field("projectileDamage", &M::projectileDamage);
    type.Field("debuffID", &M::debuffID);
    type.Field("debuffDamage", &M::debuffDamage);
    type.Field("knockBackAmount", &M::knockBackAmount);
    type.Field("projectileCategory", &M::projectileCategory);
    type.Field("trajectory", &M::trajectory);
    type.Field("projectileVector", &M::projectileVector);
    type.Field("projectileSpeed", &M::projectileSpeed);
    type.Field("canAttackAir", &M::canAttackAir);
    type.Field("canPassUnit", &M::canPassUnit);
    type.Field("hasHit", &M::hasHit);
    type.Field("isDestroyed", &M::isDestroyed);
    type.Operation("DestroySelf", &M::DestroySelf);
    type.Operation("SetDefault", &M::SetDefault);
}

void BattleCommanderAngerSkillProjectileManager::OnEnable() {
    auto& links = BattleLinks::Get();
    if (!explosion) explosion = object().Find("explosion");
    if (!registeredHide) {
        registeredHide = true;
        links.battle.Call("SetProjectileHide", object().Path());
    }
    if (links.battle.Bool("isProjectileHide")) {
        object().SetActive(false);
        return;
    }
    hasHit = isDestroyed = false;
    float spread = std::max(0.f, projectileDamage * 0.3f);
    projectileDamage += engine::Random::Range(-spread, spread);
    hitGuids.clear();
    groundLocY = -1;
    projectileVector = projectileVector * projectileSpeed;
    if (auto* commander = PlayerManager::instance.Get())
        if (auto* from = commander->skillPos.bullet.Get())
            transform().SetPosition(from->transform.Position());
}

void BattleCommanderAngerSkillProjectileManager::Update() {
    // A bursting shot stays where it burst while its burst plays.
    if (isDestroyed) return;
    auto p = transform().Position();
    float dt = engine::Time::DeltaTime();
    p.x += projectileVector.x * dt;
    p.y += projectileVector.y * dt;
    transform().SetPosition(p);
    if (p.x > MarkerX("Right", 20) || p.x < MarkerX("Left", -20) || p.y > MarkerY("Top", 6)) {
        engine::LogDebug("[{0}] 이 [{1}, {2}] 위치에서 destroyZone을 벗어나 터짐", object().Name(), p.x, p.y);
        SetDefault();
        return;
    }
    if (!canAttackAir && p.y < groundLocY) {
        engine::LogDebug("[{0}] 이 [{1}, {2}] 위치에서 땅에 부딪혀 터짐", object().Name(), p.x, p.y);
        DestroySelf();
    }
}

void BattleCommanderAngerSkillProjectileManager::OnTriggerEnter(const engine::Contact& contact) {
    if (!contact.other) return;
    const std::string& other = contact.other->Name();
    engine::LogDebug("[{0}] 이 발사체 [{1}] 와 부딪힘. 관통?: {2}, 태그: {3}", object().Name(), other,
                     canPassUnit, contact.other->Tag());
    if (other.find("enemy") == std::string::npos || isDestroyed) return;
    if (auto* factory = dynamic_cast<ObjectGenerate*>(BattleLinks::Get().factory.Get())) {
        engine::Vec3 corner{contact.otherBounds.x, contact.otherBounds.y, transform().Position().z};
        factory->GenBulletHit(factory->CalcBulletHit(corner, object()));
    }
    if (!canPassUnit) DestroySelf();
}

void BattleCommanderAngerSkillProjectileManager::DestroySelf() {
    if (isDestroyed) return;
    isDestroyed = true;
    StartRoutine(CoExplode());
}

engine::Routine BattleCommanderAngerSkillProjectileManager::CoExplode() {
    float wait = 0.1f;
    if (auto* boom = explosion.Get()) {
        if (projectile) projectile->SetActive(false);
        boom->SetActive(true);
        if (auto* anim = boom->Get<engine::Animator>()) {
            auto clips = anim->Clips();
            if (!clips.empty()) wait = clips.front().length;
        }
    }
    co_await engine::Seconds(wait);
    SetDefault();
}

void BattleCommanderAngerSkillProjectileManager::SetDefault() {
    trajectory = data::TrajectoryEnumData::None;
    transform().SetPosition({0, 0, 0});
    hasHit = false;
    if (explosion) explosion->SetActive(false);
    if (projectile) projectile->SetActive(true);
    object().SetActive(false);
    hitGuids.clear();
}

bool BattleCommanderAngerSkillProjectileManager::TakeHit(std::string_view receiverGuid) {
    if (std::find(hitGuids.begin(), hitGuids.end(), receiverGuid) != hitGuids.end()) return false;
    hitGuids.emplace_back(receiverGuid);
    return true;
}

} // namespace battle
