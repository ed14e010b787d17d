/*
 * Declares the hero component and generates its numbered skill members from macro lists, so that
 * fields and operations stay in step. The lists are expanded here for the members and again in
 * Describe for their registration. Act operations for skills and poses start an animation through
 * Trigger, while callBullet operations pass a template name to Fire; neither kind calls the other.
 */
#pragma once
/// PlayerCont: the prototype's hero. Held walk buttons move it along the lane, action buttons fire
/// its clips' triggers, its clips' events fire its bullets from the muzzle, and enemy bullets hurt
/// it, showing its health bar for a second.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>

namespace prototype {

// clang-format off
#define KV_PROTO_SKILLS(X) X(00) X(01) X(02) X(03) X(04) X(05) X(06) X(07) X(08) X(09) X(10) X(11) X(12)
// Numbers 00 and 04 are left out, so ActSkill00 and ActSkill04 exist without a bullet field or a
// callBulletS operation. The numbers are pasted as text and never evaluated, which is why 08 and
// 09 cause no octal error.
#define KV_PROTO_SKILL_BULLETS(X) X(01) X(02) X(03) X(05) X(06) X(07) X(08) X(09) X(10) X(11) X(12)
#define KV_PROTO_PS2_BULLETS(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)
// clang-format on

class PlayerCont : public engine::Component {
public:
    float WalkSpeed = 1;
    bool walkforward = false, walkbackward = false;
    float HeroHP = 100, FullHeroHP = 100;
    engine::Ref<engine::Object> HealthBarBackground, HealthBarFilled;
    // Receives only the walkState number; the triggers go to the private animator below, which
    // Start looks up.
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Object> BulletPoint;
    std::string DefaultBullet = "heroBulletDefault";
// Adjacent literals join, so 01 gives sk01Bullet the default "heroBulletSk01".
#define KV_PROTO_FIELD(n) std::string sk##n##Bullet = "heroBulletSk" #n;
    KV_PROTO_SKILL_BULLETS(KV_PROTO_FIELD)
#undef KV_PROTO_FIELD
    std::string ps1Bullet = "heroBulletPs1";
#define KV_PROTO_FIELD(n) std::string ps2##n##Bullet = "heroBulletPs2" #n;
    KV_PROTO_PS2_BULLETS(KV_PROTO_FIELD)
#undef KV_PROTO_FIELD
    std::string ps3Bullet = "heroBulletPs3";

    static void Describe(engine::Type<PlayerCont>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    // Raises the flag only; it stays up, and Update keeps moving the hero, until stopWalkforward
    // clears it.
    void ActWalkforwad() { walkforward = true; }
    void stopWalkforward();
    void ActWalkBackwad() { walkbackward = true; }
    void stopWalkBackward();
    void standby();
    void ActpowerSkill01() { Trigger("powerSkill01"); }
    void ActpowerSkill02() { Trigger("powerSkill02"); }
    void ActpowerSkill03() { Trigger("powerSkill03"); }
#define KV_PROTO_OP(n)                                                                                       \
    void ActSkill##n() { Trigger("skill" #n); }
    KV_PROTO_SKILLS(KV_PROTO_OP)
#undef KV_PROTO_OP
    void ActIdle() { Trigger("defaultIdle"); }
    void ActStop() { Trigger("defaultStop"); }
    void ActDead() { Trigger("defaultDead"); }
    void ActTimeout() { Trigger("defaultTimeout"); }
    void ActVictory() { Trigger("defaultVictory"); }

    void callBulletDefault() { Fire(DefaultBullet); }
#define KV_PROTO_OP(n)                                                                                       \
    void callBulletS##n() { Fire(sk##n##Bullet); }
    KV_PROTO_SKILL_BULLETS(KV_PROTO_OP)
#undef KV_PROTO_OP
    void callBulletPs01() { Fire(ps1Bullet); }
#define KV_PROTO_OP(n)                                                                                       \
    void callBulletPs02##n() { Fire(ps2##n##Bullet); }
    KV_PROTO_PS2_BULLETS(KV_PROTO_OP)
#undef KV_PROTO_OP
    void callBulletPs03() { Fire(ps3Bullet); }
    bool IsHoldAnim() { return isHold; }

private:
    void Trigger(const char* name);
    void Fire(const std::string& templateName);
    // Empty until Start fills it, and Trigger does nothing while it is empty.
    engine::Ref<engine::Animator> animator;
    bool isHold = false;
};

} // namespace prototype
