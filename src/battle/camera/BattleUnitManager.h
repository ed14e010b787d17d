#pragma once
/// BattleUnitManager: the battle's lists of enemy and ally minions on the field. The units find
/// their targets by their own searches, so nothing fills or reads these lists yet.

#include "engine/scene/Component.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/Type.h"

#include <vector>

namespace battle {

class BattleUnitManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleUnitManager>&) {}
    static inline engine::Ref<BattleUnitManager> instance;

    std::vector<engine::Ref<engine::Object>> enemyMinions;
    std::vector<engine::Ref<engine::Object>> allyMinions;

    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
};

} // namespace battle
