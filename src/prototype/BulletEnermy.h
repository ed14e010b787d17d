#pragma once
/// BulletEnermy: an enemy's shot in the prototype. It flies left, straight, in an arc or scattered;
/// it ends with a spark at the ground or on the first ally it touches, and is removed without one
/// when its time is up.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>

namespace prototype {

class BulletEnermy : public engine::Component {
public:
    float EBulletDamage = 5, EBulletSpeedX = 5, EBulletSpeedY = 0, EdestroyTime = 3;
    std::string EBulletSpark = "protoSpark";
    engine::Ref<engine::Object> EcloneBulletSpark;
    int EtraceSet = 0;

    static void Describe(engine::Type<BulletEnermy>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void TimeUp();

private:
    void End(bool spark);
    bool ended_ = false;
};

} // namespace prototype
