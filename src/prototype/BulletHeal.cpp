/*
 * Carries a healing shot along its path until a touch of a minionInf object, the ground or the
 * timer calls EndHeal, which leaves a spark and destroys the shot. The ended_ flag keeps a second
 * cause from repeating that. Heal is only a value carried here; no health is changed by this code.
 */
#include "prototype/BulletHeal.h"

#include "engine/core/Time.h"
#include "engine/scene/Contact.h"
#include "engine/scene/World.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void BulletHeal::Describe(engine::Type<BulletHeal>& type) {
    using B = BulletHeal;
    type.Field("Heal", &B::Heal);
    type.Field("HealSpeedX", &B::HealSpeedX);
    type.Field("HealSpeedY", &B::HealSpeedY);
    type.Field("destroyHTime", &B::destroyHTime);
    type.Field("HealSpark", &B::HealSpark);
    type.Field("energyball", &B::energyball);
    type.Operation("EndHeal", &B::EndHeal);
}

void BulletHeal::Start() {
    Invoke("EndHeal", destroyHTime);
}

void BulletHeal::Update() {
    if (ended_) return;
    // From the default upward speed of 4 the arc is level after eight frames and falls from the
    // ninth; an energy ball keeps its speed.
    if (!energyball) HealSpeedY -= 0.5f;
    float dt = engine::Time::DeltaTime();
    auto p = object().transform.LocalPosition();
    p.x += HealSpeedX * dt;
    p.y += HealSpeedY * dt;
    object().transform.SetLocalPosition(p);
    if (p.y <= -1) EndHeal();
}

void BulletHeal::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.other && contact.other->Tag() == "minionInf") EndHeal();
}

void BulletHeal::EndHeal() {
    if (ended_) return;
    ended_ = true;
    cloneHealSpark = Spawn(HealSpark, object().transform.Position());
    engine::World::Get().Destroy(object());
}

} // namespace prototype
