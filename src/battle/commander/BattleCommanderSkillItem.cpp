/*
 * Moves a commander's skill object in fixed steps and ends it in two stages. OnEnable places it by
 * skillType and clears the flags, so skillType and the damage must be written before activation. A
 * border or, for a range skill, an enemy contact merely sets isDestroy; the next FixedUpdate sees
 * it, hides the body and starts CoBulletDestroy, which plays the effect child and then calls
 * EndShot. The object's first child is taken as the body and its second as the effect, so their
 * order in the prefab matters.
 */
#include "battle/commander/BattleCommanderSkillItem.h"

#include "battle/commander/CommanderShot.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/pools/ObjectGenerate.h"
#include "units/common/HitRules.h"
#include "units/common/SplashObjectManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/commander/SkillRules.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace battle {

void BattleCommanderSkillItem::Describe(engine::Type<BattleCommanderSkillItem>& type) {
    type.Field("debuffID", &BattleCommanderSkillItem::debuffID);
    type.Field("hasHit", &BattleCommanderSkillItem::hasHit);
    type.Field("projectileCategory", &BattleCommanderSkillItem::projectileCategory);
    type.Field("knockBackAmount", &BattleCommanderSkillItem::knockBackAmount);
    type.Field("skillType", &BattleCommanderSkillItem::skillType);
    type.Field("projectileDamage", &BattleCommanderSkillItem::projectileDamage);
    type.Field("debuffDamage", &BattleCommanderSkillItem::debuffDamage);
    type.Field("projectileSpeed", &BattleCommanderSkillItem::projectileSpeed);
    type.Field("isRange", &BattleCommanderSkillItem::isRange);
    type.Field("stunTime", &BattleCommanderSkillItem::stunTime);
    type.Field("accuracy", &BattleCommanderSkillItem::accuracy);
    type.Operation("EndShot", &BattleCommanderSkillItem::EndShot);
    type.Operation("PlayExplosionSound", &BattleCommanderSkillItem::PlayExplosionSound);
}

engine::Object* BattleCommanderSkillItem::BulletObj() const {
    return object().ChildCount() > 0 ? &object().Child(0) : nullptr;
}
engine::Object* BattleCommanderSkillItem::EffectObj() const {
    return object().ChildCount() > 1 ? &object().Child(1) : nullptr;
}

void BattleCommanderSkillItem::OnEnable() {
    if (!ShowCommanderShot(object(), registeredHide)) return;
    // All four flags must be cleared for a reused object: a leftover isDestroyed would stop
    // FixedUpdate at its first line, and a leftover ending would keep CoBulletDestroy from
    // starting.
    isDestroy = isDestroyed = hasHit = ending = false;
    if (auto* commander = PlayerManager::instance.Get()) {
        engine::Object* from = nullptr;
        switch (LaunchPointOf(skillType)) {
        case LaunchPoint::Bullet:
            from = commander->skillPos.bullet.Get();
            break;
        case LaunchPoint::Sword:
            from = commander->skillPos.sword.Get();
            break;
        case LaunchPoint::Kick:
            from = commander->skillPos.kick.Get();
            break;
        // Keep leaves from null, so the object stays where it is; a launch point missing on the
        // commander has the same result.
        case LaunchPoint::Keep:
            break;
        }
        if (from) transform().SetPosition(from->transform.Position());
    }
    isRange = IsRangeSkill(skillType);
    if (auto* body = BulletObj(); body && !body->ActiveSelf()) body->SetActive(true);
    if (auto* effect = EffectObj(); effect && effect->ActiveSelf()) effect->SetActive(false);
    // Runs last and overwrites the field, so later readers get the varied number: a 50 becomes
    // something between 35 and 65.
    projectileDamage = SpreadShotDamage(projectileDamage);
}

void BattleCommanderSkillItem::FixedUpdate() {
    if (isDestroyed) return;
    if (isDestroy) {
        // isDestroy stays set while the effect plays, so this branch is entered again on later
        // steps; ending lets the routine start just once.
        if (!ending) {
            ending = true;
            if (auto* body = BulletObj()) body->SetActive(false);
            StartRoutine(CoBulletDestroy());
        }
    } else {
        Flight f = FlightOf(skillType);
        if (f.moves) {
            // At speed 10 and a fixed step of 0.02 s this is 0.2 units, which dx and dy then share
            // out over the axes.
            float step = projectileSpeed * engine::Time::FixedDeltaTime();
            auto p = transform().Position();
            p.x += f.dx * step;
            p.y += f.dy * step;
            transform().SetPosition(p);
            BattleManager* bm = BattleManager::instance.Get();
            engine::Object* right = bm ? bm->destroyZone.Right.Get() : nullptr;
            engine::Object* ground = bm ? bm->destroyZone.Ground.Get() : nullptr;
            // Reaching the marker exactly already counts. Without a battle manager or markers the
            // flight goes on until a contact ends it.
            if ((right && p.x >= right->transform.Position().x) ||
                (ground && p.y <= ground->transform.Position().y))
                isDestroy = true;
        }
    }
}

engine::Routine BattleCommanderSkillItem::CoBulletDestroy() {
    engine::Object* effect = EffectObj();
    if (auto* splash = effect ? effect->Get<units::SplashObjectManager>() : nullptr) {
        // The flags are written before the effect is switched on, so that they already hold when
        // it becomes active.
        splash->isFromAlly = true;
        splash->isFromCommander = true;
        splash->canHideControlInside = true;
        effect->SetActive(true);
        // The effect has to switch itself off; until it does, the shot is not returned.
        co_await engine::Until([effect] { return !effect->ActiveSelf(); });
    } else if (effect && effect->Name().find("comm_explosion") != std::string::npos) {
        // The effect's own sound child is muted first, because PlayExplosionSound picks the burst
        // sound by skill type.
        if (auto* sfx = effect->Find("SFX_comm_Explosion")) sfx->SetActive(false);
        effect->SetActive(true);
        isDestroyed = true;
        PlayExplosionSound();
        co_await engine::Until([effect] { return !effect->ActiveSelf(); });
    }
    // With no effect, or one that is neither a splash nor named as an explosion, this is reached
    // without any wait.
    EndShot();
}

void BattleCommanderSkillItem::OnTriggerEnter(const engine::Contact& contact) {
    if (!contact.other || !units::hits::IsEnemyGround(*contact.other)) return;
    // Just a request, carried out by FixedUpdate. A skill that is not ranged stays on and can
    // touch further enemies until EndShot is called.
    if (isRange) isDestroy = true;
    if (ObjectGenerate* factory = ObjectGenerate::instance.Get())
        factory->GenBulletHit(factory->CalcBulletHit(
            {contact.otherBounds.x, contact.otherBounds.y, transform().Position().z}, object()));
}

void BattleCommanderSkillItem::EndShot() {
    object().SetActive(false);
}

void BattleCommanderSkillItem::PlayExplosionSound() {
    using T = data::SkillTypeEnumData;
    using S = data::SFXKeyEnumData;
    if (skillType == T::FlashGrenade) BattleServices::Sfx(S::FlashGrenadeBurst);
    if (skillType == T::PoisonSling) BattleServices::Sfx(S::PoisonSlingBurst);
    if (skillType == T::Molotov) BattleServices::Sfx(S::MolotovBurst);
}

} // namespace battle
