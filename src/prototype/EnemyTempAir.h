#pragma once
/// EnemyTempAir: the prototype's practice aircraft. It hangs still; ally shots push it right and
/// hurt it, its bar stays shown once hit, and it goes when its points are gone.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace prototype {

class EnemyTempAir : public engine::Component {
public:
    float EnemyTempHp = 30, fullTempHp = 30;
    engine::Ref<engine::Object> HealthBarBackground, HealthBarFilled;

    static void Describe(engine::Type<EnemyTempAir>& type);
    void Start() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

private:
    bool dead_ = false;
};

} // namespace prototype
