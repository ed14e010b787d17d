/*
 * Flies an enemy's shot towards negative x until it meets the ground, an object tagged minionInf
 * or the end of its time. Update and OnTriggerEnter end it through End(true) and the timer through
 * TimeUp, which passes false; the first call to End therefore decides whether a spark is left, and
 * later calls return at once.
 */
#include "prototype/BulletEnermy.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Contact.h"
#include "engine/scene/World.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void BulletEnermy::Describe(engine::Type<BulletEnermy>& type) {
    using B = BulletEnermy;
    type.Field("EBulletDamage", &B::EBulletDamage);
    type.Field("EBulletSpeedX", &B::EBulletSpeedX);
    type.Field("EBulletSpeedY", &B::EBulletSpeedY);
    type.Field("EdestroyTime", &B::EdestroyTime);
    type.Field("EBulletSpark", &B::EBulletSpark);
    type.Field("EtraceSet", &B::EtraceSet);
    type.Operation("TimeUp", &B::TimeUp);
}

void BulletEnermy::Start() {
    // A sideways speed of 5 becomes 1 to 9, so a scattered shot with the default speed still flies
    // left.
    if (EtraceSet == 3) {
        EBulletSpeedX += engine::Random::Range(-4.0f, 4.0f);
        EBulletSpeedY += engine::Random::Range(-4.0f, 1.0f);
        EBulletDamage += engine::Random::Range(-0.5f, 0.5f) * EBulletDamage;
    }
    Invoke("TimeUp", EdestroyTime);
}

void BulletEnermy::Update() {
    if (ended_) return;
    // Taken off once per frame and not scaled by dt, so the shape of the arc follows the frame
    // rate.
    if (EtraceSet == 3) EBulletSpeedY -= 0.2f;
    if (EtraceSet == 1) EBulletSpeedY -= 0.5f;
    float dt = engine::Time::DeltaTime();
    auto p = object().transform.LocalPosition();
    p.x -= EBulletSpeedX * dt;
    p.y += EBulletSpeedY * dt;
    object().transform.SetLocalPosition(p);
    if (p.y <= -1) End(true);
}

void BulletEnermy::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.other && contact.other->Tag() == "minionInf") End(true);
}

void BulletEnermy::TimeUp() {
    End(false);
}

void BulletEnermy::End(bool spark) {
    if (ended_) return;
    ended_ = true;
    if (spark) EcloneBulletSpark = Spawn(EBulletSpark, object().transform.Position());
    engine::World::Get().Destroy(object());
}

} // namespace prototype
