/*
 * Pure functions over rows and numbers: refund sums, refusal codes and the anger order.
 */
#include "upgrades/commander/TacticsRules.h"

#include <algorithm>

namespace upgrades {

TacticsRefund GetRefundAssets(const std::vector<data::UnitCommanderStat_TacticsData>& rows, int statID,
                              int upgradedLv, int maxLv) {
    TacticsRefund refund;
    // With statID 10 and maxLv 5 this visits rows 10 to 14, stopping early at the table's end; a
    // negative statID refunds nothing.
    for (int i = statID; i < statID + maxLv && i >= 0 && i < static_cast<int>(rows.size()); ++i) {
        // Skips and does not stop, so the rows need not be sorted by level.
        if (upgradedLv < rows[static_cast<size_t>(i)].Lv) continue;
        refund.gold += rows[static_cast<size_t>(i)].Gold;
        refund.medal += rows[static_cast<size_t>(i)].Medal;
    }
    return refund;
}

int TacticsUpgradeRefusal(bool isUpgradeMax, std::int64_t gold, int nextGold, int medals) {
    if (isUpgradeMax) return 8;
    // An empty purse is refused even when the next level costs 0.
    if (gold <= 0 || gold < nextGold) return 0;
    if (medals <= 0) return 7;
    return -1;
}

AngerVerdict ValidateAngerSkill(data::TacticsTypeEnumData type, int angerSkillLv, int unlockedLv) {
    using T = data::TacticsTypeEnumData;
    AngerVerdict verdict{true, unlockedLv, -1};
    const int value = static_cast<int>(type);
    bool refused = false;
    if (type == T::MinigunUnlock || value == 15) {
        // With level 1 open, level 2 passes and becomes the open level, while level 3 is refused
        // with message 9. Asking for a level already open passes and leaves the open level alone.
        refused = unlockedLv + 1 < angerSkillLv;
        if (!refused && angerSkillLv == unlockedLv + 1) verdict.unlockedLv = angerSkillLv;
    } else if (type == T::OneStrokeCut || type == T::BulletShower || value == 16) {
        refused = unlockedLv < angerSkillLv;
    }
    if (refused) {
        verdict.allowed = false;
        verdict.unlockedLv = unlockedLv;
        verdict.message = unlockedLv == 1 ? 9 : 10;
    }
    return verdict;
}

int UnlockedAngerLevel(const std::vector<std::pair<int, bool>>& openingTactics) {
    int level = 0;
    // The pairs may come in any order; with none at maximum the result is 0.
    for (const auto& [angerLv, atMax] : openingTactics)
        if (atMax) level = std::max(level, angerLv);
    return level;
}

} // namespace upgrades
