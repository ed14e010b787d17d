/*
 * Moves a shot by the path chosen in traceSet and removes it on a hit, at a height limit or when
 * its time runs out. Start scatters the values if asked and sets the timer, Update moves the shot,
 * and OnTriggerEnter tests the tag of what it touched. These ends all meet in EndBullet, where
 * ended_ lets the first one through and the rest do nothing.
 */
#include "prototype/BulletDefault.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Contact.h"
#include "engine/scene/World.h"
#include "prototype/ProtoKit.h"

namespace prototype {

void BulletDefault::Describe(engine::Type<BulletDefault>& type) {
    using B = BulletDefault;
    type.Field("BulletDamage", &B::BulletDamage);
    type.Field("BulletSpeedX", &B::BulletSpeedX);
    type.Field("BulletSpeedY", &B::BulletSpeedY);
    type.Field("knockBack", &B::knockBack);
    type.Field("destroyTime", &B::destroyTime);
    type.Field("BulletSpark", &B::BulletSpark);
    type.Field("traceSet", &B::traceSet);
    type.Field("typeSet", &B::typeSet);
    type.Field("heroSet", &B::heroSet);
    type.Operation("EndBullet", &B::EndBullet);
}

void BulletDefault::Start() {
    // Scatter varies each shot around its set values: a sideways speed of 6 becomes 2 to 10 and a
    // damage of 10 becomes 5 to 15.
    if (traceSet == 3) {
        BulletSpeedX += engine::Random::Range(-4.0f, 4.0f);
        BulletSpeedY += engine::Random::Range(-4.0f, 1.0f);
        BulletDamage += engine::Random::Range(-0.5f, 0.5f) * BulletDamage;
    }
    Invoke("EndBullet", destroyTime);
}

// The speed changes are per frame, as the prototype was tuned.
void BulletDefault::Update() {
    if (ended_) return;
    float dt = engine::Time::DeltaTime();
    auto p = object().transform.LocalPosition();
    switch (traceSet) {
    case 3:
        BulletSpeedY -= 0.2f;
        p.x += BulletSpeedX * dt;
        p.y += BulletSpeedY * dt;
        break;
    case 1:
        // With an upward speed of 5 the arc is level after ten frames, at whatever frame rate.
        BulletSpeedY -= 0.5f;
        p.x += BulletSpeedX * dt;
        p.y += BulletSpeedY * dt;
        break;
    case 2:
        // The rise slows by a tenth each frame: from 5 it takes 38 frames to get to 0.1 or less,
        // and from then on the shot also moves along x, with 0.04 added to that speed each frame.
        BulletSpeedY *= 0.9f;
        p.y += BulletSpeedY * dt;
        if (BulletSpeedY <= 0.1f) {
            BulletSpeedX += 0.04f;
            p.x += BulletSpeedX * dt;
        }
        break;
    default:
        p.x += BulletSpeedX * dt;
        p.y += BulletSpeedY * dt;
        break;
    }
    object().transform.SetLocalPosition(p);
    if (p.y <= -1 || p.y >= 4.6f) EndBullet();
}

void BulletDefault::OnTriggerEnter(const engine::Contact& contact) {
    if (!contact.other) return;
    const std::string& tag = contact.other->Tag();
    if (tag == "enemyAir" || (tag == "enemyInf" && !heroSet)) EndBullet();
}

void BulletDefault::EndBullet() {
    if (ended_) return;
    ended_ = true;
    cloneBulletSpark = Spawn(BulletSpark, object().transform.Position());
    engine::World::Get().Destroy(object());
}

} // namespace prototype
