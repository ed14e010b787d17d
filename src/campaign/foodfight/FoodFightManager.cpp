#include "campaign/foodfight/FoodFightManager.h"

#include "battle/flow/BattleManager.h"
#include "campaign/foodfight/FoodFightRules.h"
#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "engine/scene/StaticInstance.h"

namespace campaign::foodfight {

void FoodFightManager::Awake() {
    engine::ClaimInstance(instance, this);
}

// This object comes first in its scene so that the battle sees it on waking; the battle's stage
// id is read here, once every object is awake.
void FoodFightManager::Start() {
    auto* battle = battle::BattleManager::instance.Get();
    if (!battle || !data::GlobalState::foodFightDatas) return;
    for (auto& row : *data::GlobalState::foodFightDatas)
        if (row.StageID == battle->stageId) {
            foodFightData = row;
            break;
        }
}

void FoodFightManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

int FoodFightManager::GetItemDrawingLots() {
    std::vector<RewardRange> ranges;
    if (auto* battle = battle::BattleManager::instance.Get())
        for (auto& r : battle->rewardItemList)
            ranges.push_back({r.id, r.range});
    return DrawItem(engine::Random::Range(0, 100), ranges);
}

} // namespace campaign::foodfight
