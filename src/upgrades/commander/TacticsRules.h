#pragma once
/// TacticsRules: the tactics tab's arithmetic without a scene: what a reset gives back, whether an
/// upgrade may go ahead, and the order in which the three anger skills open.

#include "data/Enums.h"
#include "data/Rows.h"

#include <cstdint>
#include <vector>

namespace upgrades {

struct TacticsRefund {
    std::int64_t gold = 0;
    int medal = 0;
};

/// Gold and medals paid for every level up to `upgradedLv` of one tactic, its level-1 row
/// included; the tactic's rows start at `statID` and run for `maxLv` rows.
TacticsRefund GetRefundAssets(const std::vector<data::UnitCommanderStat_TacticsData>& rows, int statID,
                              int upgradedLv, int maxLv);

/// The short message that refuses an upgrade, or -1 when the wallet allows it. A tactic always
/// takes one medal, whatever its row asks.
int TacticsUpgradeRefusal(bool isUpgradeMax, std::int64_t gold, int nextGold, int medals);

struct AngerVerdict {
    bool allowed = true;
    int unlockedLv = 0; // the unlocked anger level after the check
    int message = -1;   // the refusal's short message
};

/// The anger order: the second and third opening tactics need the level before them, and an
/// anger-skill tactic needs its own level open. Other tactics pass unchanged.
AngerVerdict ValidateAngerSkill(data::TacticsTypeEnumData type, int angerSkillLv, int unlockedLv);

/// The highest anger level whose opening tactic is at its maximum, over (level, isAtMax) pairs.
int UnlockedAngerLevel(const std::vector<std::pair<int, bool>>& openingTactics);

} // namespace upgrades
