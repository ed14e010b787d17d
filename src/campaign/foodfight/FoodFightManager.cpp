#include "campaign/foodfight/FoodFightManager.h"

#include "battle/flow/BattleManager.h"
#include "campaign/foodfight/FoodFightRules.h"
#include "data/GlobalState.h"
#include "engine/core/Random.h"

namespace campaign::foodfight {

// The battle's manager wakes first, so its stage id is known here.
void FoodFightManager::Awake() {
    if (!instance) instance = this;
    auto* battle = battle::BattleManager::instance.Get();
    if (!battle || !data::GlobalState::foodFightDatas) return;
    for (auto& row : *data::GlobalState::foodFightDatas)
        if (row.StageID == battle->stageId) {
            foodFightData = row;
            break;
        }
}

void FoodFightManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int FoodFightManager::GetItemDrawingLots() {
    std::vector<RewardRange> ranges;
    if (auto* battle = battle::BattleManager::instance.Get())
        for (auto& r : battle->rewardItemList)
            ranges.push_back({r.id, r.range});
    return DrawItem(engine::Random::Range(0, 100), ranges);
}

} // namespace campaign::foodfight
