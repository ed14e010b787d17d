#pragma once
/// HPManager: the small HP bar over a unit, the commander, the enemy base or the boss. Owners
/// call Init with full HP and SetHP on every change; the bar shows itself for a moment, passes
/// the change to the HUD's gauges and shows a floating number.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class HPManager : public engine::Component {
public:
    static void Describe(engine::Type<HPManager>& type);

    bool isCommander = false, isEbase = false, isBoss = false, isCarrierEnemy = false;
    float fullHP = 0;
    engine::Ref<engine::Object> HPGage;
    float displayTime = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void Init(float fullHp);
    void SetHP(float currentHP, float damage);
    void HideHP();

private:
    void FlashOwner();
};

} // namespace battle
