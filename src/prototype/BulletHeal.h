#pragma once
/// BulletHeal: a medic's healing shot in the prototype. It falls in an arc (or flies straight as
/// an energy ball) and ends with a spark on the first ally it touches, at the ground or when its
/// time is up.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>

namespace prototype {

class BulletHeal : public engine::Component {
public:
    float Heal = 10, HealSpeedX = 3, HealSpeedY = 4, destroyHTime = 3;
    std::string HealSpark = "protoHealSpark";
    engine::Ref<engine::Object> cloneHealSpark;
    bool energyball = false;

    static void Describe(engine::Type<BulletHeal>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void EndHeal();

private:
    bool ended_ = false;
};

} // namespace prototype
