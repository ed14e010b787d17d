#pragma once
/// RewardTable: the stage's possible reward items as cumulative percentages, and which item a
/// roll of 0..99 gives.

#include <string>
#include <vector>

namespace battle {

class RewardTable {
public:
    struct RewardItem {
        int id = -1;
        float range = 0; // cumulative percent
    };
    /// From "itemId/percent" cells; a cell without slash part or with a non-number is a data error.
    static std::vector<RewardItem> Build(const std::vector<std::string>& cells);
    /// The item of a roll: the first entry whose range lies above it, the last one past them all;
    /// -1 for an empty table.
    static int ItemForRoll(const std::vector<RewardItem>& table, float roll);
};

} // namespace battle
