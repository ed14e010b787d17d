#pragma once
/// VictoryRules: the win's sums that need no scene: the supply-box roll, the stage the next
/// battle plays, and the frames of the gold roulette.

#include "data/Rows.h"

#include <functional>
#include <string>
#include <vector>

namespace campaign {

/// Boxes of a win: the full `rewardBoxCnt` when the roll 0..99 falls under the resource-search
/// tactic, else 1 .. rewardBoxCnt-1 (1 when the commander gives one box). `draw(a, b)` gives a..b-1.
int RollSupplyBoxes(int rewardBoxCnt, float resourceSearch, const std::function<int(int, int)>& draw);

/// The stage a button after the win leads to: the next row when it is a battle; past two bonus
/// stages when the third row was played already; else the won stage again.
int StageAfterWin(const std::vector<data::StageStageData>& rows, int wonId,
                  const std::function<bool(int)>& hasClearStatus);

/// The texts the gold label shows while its digits roll from the last to "+ total": each but the
/// last is held for one interval.
std::vector<std::string> GoldRouletteFrames(long long total);

} // namespace campaign
