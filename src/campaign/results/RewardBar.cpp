/*
 * Reads, writes and draws battle rewards through the HUD when its instance exists, and otherwise
 * through one static list. That list lasts until Clear runs, so items of an earlier battle stay in
 * it until then.
 */
#include "campaign/results/RewardBar.h"

#include "battle/hud/BattleControllerManager.h"
#include "battle/rewards/BattleItemSlotManager.h"
#include "campaign/ScreenKit.h"
#include "campaign/map/MapRules.h"
#include "engine/core/Random.h"

namespace campaign {

std::vector<int> RewardBar::Ids() {
    if (auto* hud = battle::BattleControllerManager::instance.Get()) {
        std::vector<int> ids;
        for (auto* slot : hud->ItemList())
            ids.push_back(slot ? slot->id : -1);
        // A HUD with no slots counts as having no bar, so the fallback is read instead.
        if (!ids.empty()) return ids;
    }
    return fallback;
}

void RewardBar::Put(int slot, int itemId) {
    if (auto* hud = battle::BattleControllerManager::instance.Get()) {
        auto slots = hud->ItemList();
        if (slot < static_cast<int>(slots.size()) && slots[slot]) {
            slots[slot]->SetItem(itemId, true);
            return;
        }
    }
    // Gaps are filled with -1: putting item 7 at slot 2 of an empty list gives -1, -1, 7.
    if (static_cast<int>(fallback.size()) <= slot) fallback.resize(slot + 1, -1);
    fallback[slot] = itemId;
}

int RewardBar::Draw(int stageId) {
    if (auto* hud = battle::BattleControllerManager::instance.Get()) return hud->SetItem();
    // The same draw as the HUD's: a roll 0..99 against the running sum of the stage's chances.
    auto& row = kit::StageRow(stageId);
    std::vector<std::pair<int, float>> table;
    // Chances of 50, 30 and 20 make the sums 50, 80 and 100, so a roll of 60 takes the second
    // item.
    float sum = 0;
    for (auto& entry : row.RewardItems)
        if (auto drop = ParseDrop(entry)) {
            sum += std::stof(drop->percent);
            table.push_back({drop->itemId, sum});
        }
    if (table.empty()) return -1;
    int r = engine::Random::Range(0, 100);
    if (r > 0 && static_cast<float>(r) < table[0].second) return table[0].first;
    for (size_t i = 1; i < table.size(); ++i)
        if (table[i].second > static_cast<float>(r)) return table[i].first;
    return table[std::min<size_t>(3, table.size() - 1)].first;
}

void RewardBar::Clear() {
    fallback.clear();
}

} // namespace campaign
