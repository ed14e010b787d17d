/*
 * Pure decisions about a reward kind: the answers depend only on the arguments, and the one side
 * effect is a log line when a drawn item would pass its cap. Payment runs CheckReward before it
 * changes any count. The calendar cells and the reward box both name their pictures through
 * CellSprite, so a placeholder item looks the same in each.
 */
#include "economy/attendance/AttendanceRules.h"

#include "engine/core/Log.h"

namespace economy::attendance {

using Kind = data::AttendancRewardTypeEnumData;

bool IsCommanderKind(Kind kind) {
    return kind == Kind::CommanderLv1Item || kind == Kind::CommanderLv2Item || kind == Kind::CommanderLv3Item;
}

bool IsRandomKind(Kind kind) {
    return IsCommanderKind(kind) || kind == Kind::AllyUnitLv1Item || kind == Kind::AllyUnitLv2Item ||
           kind == Kind::AllyUnitLv3Item;
}

int KindLevel(Kind kind) {
    switch (kind) {
    case Kind::CommanderLv1Item:
    case Kind::AllyUnitLv1Item:
        return 1;
    case Kind::CommanderLv2Item:
    case Kind::AllyUnitLv2Item:
        return 2;
    case Kind::CommanderLv3Item:
    case Kind::AllyUnitLv3Item:
        return 3;
    default:
        return 0;
    }
}

// Reaching a cap exactly is allowed: 95 held plus 5 against a cap of 100 gives -1, while 96 plus 5
// is refused.
int CheckReward(Kind kind, int qty, const std::vector<int>& items, const Holdings& h) {
    switch (kind) {
    case Kind::AdCoin:
        return h.adCoins + qty > h.adCoinMax ? 30 : -1;
    case Kind::SmallGold:
    case Kind::LargeGold:
        return h.gold + qty > h.goldMax ? 15 : -1;
    case Kind::Ruby:
        return h.rubies + qty > h.rubyMax ? 16 : -1;
    default:
        // A single item over its cap refuses the whole set, so a draw is not paid in part.
        for (int id : items)
            if (h.heldOf && h.heldOf(id) + qty > h.itemMax) {
                if (IsRandomKind(kind)) engine::LogInfo(" [IsItemMaxCnt] ID :{}", id);
                return 17;
            }
        return -1;
    }
}

std::string CellSprite(const std::string& fileName, const std::string& itemKey) {
    return itemKey == "물" || itemKey == "희귀광석" ? fileName + "_none" : fileName;
}

} // namespace economy::attendance
