/*
 * Drives the hero from three sides: walk and action operations, bullet operations, and contacts
 * that take health away. Starting a walk only raises a flag; Update turns that flag into movement
 * and a walkState number on each frame. Two animators are in play: _anim takes walkState, and the
 * one Start fetches from the hero's own object takes the triggers. Start must therefore run before
 * a trigger can have any effect.
 */
#include "prototype/PlayerCont.h"

#include "engine/core/Time.h"
#include "engine/scene/Contact.h"
#include "prototype/BulletEnermy.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void PlayerCont::Describe(engine::Type<PlayerCont>& type) {
    using P = PlayerCont;
    type.Field("WalkSpeed", &P::WalkSpeed);
    type.Field("walkforward", &P::walkforward);
    type.Field("walkbackward", &P::walkbackward);
    type.Field("HeroHP", &P::HeroHP);
    type.Field("FullHeroHP", &P::FullHeroHP);
    type.Field("HealthBarBackground", &P::HealthBarBackground);
    type.Field("HealthBarFilled", &P::HealthBarFilled);
    type.Field("_anim", &P::_anim);
    type.Field("BulletPoint", &P::BulletPoint);
    type.Field("DefaultBullet", &P::DefaultBullet);
// The n token is pasted into member names and also turned into text with its leading zero kept, so
// 01 registers the field "sk01Bullet" and the operation "callBulletS01".
#define KV_PROTO_DESCRIBE(n)                                                                                 \
    type.Field("sk" #n "Bullet", &P::sk##n##Bullet);                                                         \
    type.Operation("callBulletS" #n, &P::callBulletS##n);
    KV_PROTO_SKILL_BULLETS(KV_PROTO_DESCRIBE)
#undef KV_PROTO_DESCRIBE
    type.Field("ps1Bullet", &P::ps1Bullet);
#define KV_PROTO_DESCRIBE(n)                                                                                 \
    type.Field("ps2" #n "Bullet", &P::ps2##n##Bullet);                                                       \
    type.Operation("callBulletPs02" #n, &P::callBulletPs02##n);
    KV_PROTO_PS2_BULLETS(KV_PROTO_DESCRIBE)
#undef KV_PROTO_DESCRIBE
    type.Field("ps3Bullet", &P::ps3Bullet);
    type.Operation("ActWalkforwad", &P::ActWalkforwad);
    type.Operation("stopWalkforward", &P::stopWalkforward);
    type.Operation("ActWalkBackwad", &P::ActWalkBackwad);
    type.Operation("stopWalkBackward", &P::stopWalkBackward);
    type.Operation("standby", &P::standby);
    type.Operation("ActpowerSkill01", &P::ActpowerSkill01);
    type.Operation("ActpowerSkill02", &P::ActpowerSkill02);
    type.Operation("ActpowerSkill03", &P::ActpowerSkill03);
#define KV_PROTO_DESCRIBE(n) type.Operation("ActSkill" #n, &P::ActSkill##n);
    KV_PROTO_SKILLS(KV_PROTO_DESCRIBE)
#undef KV_PROTO_DESCRIBE
    type.Operation("ActIdle", &P::ActIdle);
    type.Operation("ActStop", &P::ActStop);
    type.Operation("ActDead", &P::ActDead);
    type.Operation("ActTimeout", &P::ActTimeout);
    type.Operation("ActVictory", &P::ActVictory);
    type.Operation("callBulletDefault", &P::callBulletDefault);
    type.Operation("callBulletPs01", &P::callBulletPs01);
    type.Operation("callBulletPs03", &P::callBulletPs03);
    type.Operation("IsHoldAnim", &P::IsHoldAnim);
}

// Full health is taken from HeroHP here, so a FullHeroHP set beforehand is overwritten and the bar
// starts full at ratio 1.
void PlayerCont::Start() {
    animator = object().Get<engine::Animator>();
    if (HealthBarBackground) HealthBarBackground->SetActive(false);
    FullHeroHP = HeroHP;
    SetFill(HealthBarFilled, 1);
    walkforward = walkbackward = false;
}

void PlayerCont::Update() {
    float dt = engine::Time::DeltaTime();
    auto p = object().transform.Position();
    // Forward wins when both flags are set. Backward runs at 0.8 of the speed: with WalkSpeed 1
    // and a frame of 0.02 seconds, the steps are 0.02 and 0.016.
    if (walkforward) {
        p.x += WalkSpeed * dt;
        object().transform.SetPosition(p);
        if (_anim) _anim->SetInteger("walkState", 1);
    } else if (walkbackward) {
        p.x -= 0.8f * WalkSpeed * dt;
        object().transform.SetPosition(p);
        if (_anim) _anim->SetInteger("walkState", 2);
    }
}

// Zeroes walkState even if walkbackward is still set; the next Update then puts it back to 2.
void PlayerCont::stopWalkforward() {
    walkforward = false;
    if (_anim) _anim->SetInteger("walkState", 0);
}

void PlayerCont::stopWalkBackward() {
    walkbackward = false;
    if (_anim) _anim->SetInteger("walkState", 0);
}

void PlayerCont::standby() {
    if (_anim) _anim->SetInteger("walkState", 0);
}

void PlayerCont::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void PlayerCont::Fire(const std::string& templateName) {
    if (!BulletPoint) return;
    Spawn(templateName, BulletPoint->transform.Position());
}

void PlayerCont::OnTriggerEnter(const engine::Contact& contact) {
    if (!contact.other || contact.other->Tag() != "enemyBullet") return;
    auto* bullet = contact.other->Get<BulletEnermy>();
    if (!bullet) return;
    // A bullet of damage 10 takes 10 or 11, so 100 falls to 90 or 89 and the bar to 0.9 or 0.89.
    // HeroHP may pass below zero; SetFill keeps the drawn width at 0.
    HeroHP -= bullet->EBulletDamage + static_cast<float>(ZeroOrOne());
    SetFill(HealthBarFilled, FullHeroHP > 0 ? HeroHP / FullHeroHP : 0);
    FlashBar(*this, HealthBarBackground);
    if (HeroHP <= 0 && animator) animator->SetTrigger("dead");
}

} // namespace prototype
