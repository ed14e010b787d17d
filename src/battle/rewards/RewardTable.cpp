/*
 * Turns percentage cells into running totals, so that one pass over the table finds a roll's item.
 */
#include "battle/rewards/RewardTable.h"

#include "battle/spawn/SpawnSchedule.h"

namespace battle {

std::vector<RewardTable::RewardItem> RewardTable::Build(const std::vector<std::string>& cells) {
    std::vector<RewardItem> table;
    for (const std::string& cell : cells) {
        const auto e = SpawnSchedule::ParseEntry(cell);
        // Cells "3/20" and "5/30" give ranges 20 and 50: roll 19 yields item 3, roll 20 item 5.
        table.push_back({e.id, e.value + (table.empty() ? 0.f : table.back().range)});
    }
    return table;
}

int RewardTable::ItemForRoll(const std::vector<RewardItem>& table, float roll) {
    if (table.empty()) return -1;
    for (const RewardItem& item : table)
        if (roll < item.range) return item.id;
    return table.back().id;
}

} // namespace battle
