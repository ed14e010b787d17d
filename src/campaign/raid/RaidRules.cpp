/*
 * Holds the raid's arithmetic: placing it on a stage, pointing an arrow at it, and working out its
 * odds and loot. Stage ids serve as indices into the stage table throughout. For loot,
 * RewardRanges turns percents into running sums and DrawRewardEntry finds where a number falls
 * among them, so both must keep the same entry order.
 */
#include "campaign/raid/RaidRules.h"

#include "data/GlobalState.h"
#include "engine/core/Random.h"

#include <charconv>
#include <cmath>

namespace campaign::raid {

using data::GlobalState;

int PlaceRaidStage(int storedStageId, bool isComing, int lastClearedId,
                   const std::vector<data::StageStageData>& stages,
                   const std::function<int(int, int)>& draw) {
    if (storedStageId >= 0) return storedStageId;
    if (!isComing) return -1;
    // With nothing cleared (-1) the raid can still land on stage 0. An id past the table is cut to
    // its last row, and an empty table gives -1, which skips the loop below.
    int max = std::max(lastClearedId, 0);
    if (max >= static_cast<int>(stages.size())) max = static_cast<int>(stages.size()) - 1;
    bool anyBattle = false;
    for (int i = 0; i <= max; ++i)
        anyBattle = anyBattle || stages[i].StageType == data::StageTypeEnumData::Battle;
    if (!anyBattle) return -1; // nothing to land on; the draw would never end
    // Draws again until a battle stage comes up, so `draw` must be able to reach every index from
    // 0 to max.
    for (;;) {
        int id = draw(0, max);
        if (id >= 0 && id <= max && stages[id].StageType == data::StageTypeEnumData::Battle) return id;
    }
}

RaidAlarm AlarmFor(const data::StageStageData& raidStage, data::DifficultyEnumData shownDifficulty,
                   int shownChapter) {
    if (raidStage.Difficulty != shownDifficulty || raidStage.Chapter == shownChapter) return RaidAlarm::None;
    return raidStage.Chapter > shownChapter ? RaidAlarm::Next : RaidAlarm::Prev;
}

std::string WinPercentText(float defeatChance) {
    return engine::FormatDecimal(100.0 - static_cast<double>(defeatChance) * 100.0) + "%";
}

// "12/40", "15/30" and "9/20" give the ranges 40, 70 and 90. Entries without a slash are left out,
// so positions may differ from the table's.
std::vector<RewardEntry> RewardRanges(const std::vector<std::string>& rewardItems) {
    std::vector<RewardEntry> out;
    float sum = 0;
    for (auto& entry : rewardItems) {
        auto slash = entry.find('/');
        if (slash == std::string::npos) continue;
        RewardEntry e;
        std::from_chars(entry.data(), entry.data() + slash, e.id);
        sum += std::stof(entry.substr(slash + 1));
        e.range = sum;
        out.push_back(e);
    }
    return out;
}

// With ranges 40, 70 and 90, 39 gives entry 0, 40 gives 1, 70 gives 2 and 90 gives 3. The 3 is
// returned even for shorter lists, so the caller must check it against the size.
int DrawRewardEntry(int r, const std::vector<RewardEntry>& ranges) {
    auto below = [&](size_t i) { return i < ranges.size() && static_cast<float>(r) < ranges[i].range; };
    if (r > 0 && below(0)) return 0;
    if (below(1)) return 1;
    if (below(2)) return 2;
    return 3;
}

// Missing levels and recipes without item info add nothing, so the list can be empty. An item
// reached by two recipes appears twice and is drawn twice as often.
std::vector<int> ExpensiveMinionItems() {
    std::vector<int> ids;
    auto add = [&](const auto& byLevel, int level) {
        auto it = byLevel.find(level);
        if (it == byLevel.end()) return;
        for (auto& row : it->second)
            if (auto item = GlobalState::itemInfoDic.find(row.Key); item != GlobalState::itemInfoDic.end())
                ids.push_back(item->second.ID);
    };
    add(GlobalState::minToDicByLv, 5);
    add(GlobalState::minToDicByLv, 6);
    add(GlobalState::minFdDicByLv, 5);
    add(GlobalState::minFdDicByLv, 6);
    return ids;
}

} // namespace campaign::raid
