/*
 * Turns anger points into skill levels. LoadAngerStats works out which levels exist, which are
 * unlocked and how many points one level takes; AddAngerGage and ClearAngerGage then move the
 * gauge and report it through onShow. commanderAngerMax must be set before LoadAngerStats, which
 * divides it into bands.
 */
#include "battle/flow/AngerSkill.h"

#include "engine/core/Error.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace battle {

void AngerSkill::LoadAngerStats(const std::vector<Tactic>& tactics) {
    upgradedAngerByLv.clear();
    tacticsIDByLv.clear();
    int highest = 0;
    auto has = [](const auto& list, int lv) {
        return std::any_of(list.begin(), list.end(), [lv](const auto& e) { return e.first == lv; });
    };
    for (const Tactic& tactic : tactics) {
        const auto& stat = data::RowAt(data::GlobalState::unitCommanderStat_TacticsDatas, tactic.statID,
                                       "UnitCommanderStat_Tactics");
        const auto& row =
            data::RowAt(data::GlobalState::unitCommanderTacticsDatas, stat.TacticsID, "UnitCommanderTactics");
        const int lv = row.AngerSkillLv;
        if (lv == 0) continue;
        highest = std::max(highest, lv);
        if (row.UnLockID > 0) {
            // The first tactic seen for a level decides its entry. Level 1 is unlocked from the
            // start, while higher levels need a tactic level above 1.
            if (!has(upgradedAngerByLv, lv))
                upgradedAngerByLv.emplace_back(lv, lv == 1 || tactic.tacticsLv > 1);
            if (!has(tacticsIDByLv, lv)) tacticsIDByLv.emplace_back(lv, row.UnLockID);
        }
    }
    // Integer division drops the remainder: a gauge of 100 with a highest level of 3 gives bands
    // of 33. With no levels the band is 0, which AddAngerGage tests before dividing.
    maxAngerGagePerLv = highest == 0 ? 0 : static_cast<int>(commanderAngerMax) / highest;
}

void AngerSkill::AddAngerGage(int gage) {
    angerMax = static_cast<int>(commanderAngerMax);
    const int capped = std::min(currentAnger + gage, angerMax);
    const int calcLv = maxAngerGagePerLv == 0 ? 0 : capped / maxAngerGagePerLv;
    int upgradedLv = 0;
    for (const auto& [lv, unlocked] : upgradedAngerByLv)
        if (unlocked) upgradedLv = lv;
    if (calcLv > currentAngerLv && onReady) onReady();
    if (calcLv < upgradedLv) {
        currentAnger = capped;
        currentAngerLv = calcLv;
    } else {
        // At the top unlocked level the surplus is thrown away. With bands of 33 and level 2
        // unlocked, 60 + 20 reaches 80, which is level 2, so the gauge is set back to 66.
        currentAnger = upgradedLv * maxAngerGagePerLv;
        currentAngerLv = upgradedLv;
    }
    engine::LogDebug("calcAnger: {0} / calcAngerLv: {1} / upgradedAngerLv: {2} => currentAnger: {3} / "
                     "currentAngerLv: {4}",
                     capped, calcLv, upgradedLv, currentAnger, currentAngerLv);
    if (onShow) onShow(currentAnger, currentAngerLv, angerMax);
}

void AngerSkill::ClearAngerGage() {
    currentAnger = 0;
    currentAngerLv = 0;
    if (onShow) onShow(currentAnger, currentAngerLv, angerMax);
}

int AngerSkill::TacticsRowOfLevel(int lv) const {
    for (const auto& [level, row] : tacticsIDByLv)
        if (level == lv) return row;
    return -1;
}

} // namespace battle
