#pragma once
/// RaidRules: the enemy raid's rules that need no scene: where a rolled raid lands, which arrow
/// alarm points at it, the hired band's win chance and fight, and the loot a won raid brings.

#include "data/Rows.h"

#include <functional>
#include <string>
#include <vector>

namespace campaign::raid {

/// The raid stage when the map opens: a stored one stays; a coming raid lands on a random battle
/// stage from 0 up to the last cleared battle stage (`lastClearedId`, -1 when none) drawn by
/// `draw(0, max)` (both ends included); otherwise -1.
int PlaceRaidStage(int storedStageId, bool isComing, int lastClearedId,
                   const std::vector<data::StageStageData>& stages, const std::function<int(int, int)>& draw);

enum class RaidAlarm { None, Prev, Next };
/// The arrow alarm for a raid in another chapter of the shown difficulty.
RaidAlarm AlarmFor(const data::StageStageData& raidStage, data::DifficultyEnumData shownDifficulty,
                   int shownChapter);

/// "80%" for a defeat chance of 0.2.
std::string WinPercentText(float defeatChance);
/// The hired band wins when the draw (0..1) is at most 1 - its defeat chance.
inline bool BandWins(float draw, float defeatChance) {
    return draw <= 1 - defeatChance;
}

struct RewardEntry {
    int id = 0;
    float range = 0; // running sum of the percents up to and including this entry
};
/// The stage's drop list ("itemId/percent" entries) with running sums.
std::vector<RewardEntry> RewardRanges(const std::vector<std::string>& rewardItems);
/// One of the first four entries for a whole number 0..99; a draw of 0 never gives entry 0.
int DrawRewardEntry(int r, const std::vector<RewardEntry>& ranges);

/// Ally-minion tool recipes of level 5 then 6, then food recipes of level 5 then 6, as item ids.
std::vector<int> ExpensiveMinionItems();

} // namespace campaign::raid
