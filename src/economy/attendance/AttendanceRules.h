#pragma once
/// AttendanceRules: the attendance calendar's decisions that need no screen: what kind of reward
/// a day pays, whether it fits the chosen slot's holdings, and the day cell's picture name.

#include "data/Enums.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace economy::attendance {

/// Random kinds pay drawn commander or ally items; the others a fixed amount.
bool IsRandomKind(data::AttendancRewardTypeEnumData kind);
bool IsCommanderKind(data::AttendancRewardTypeEnumData kind);
/// The item level of a random kind (1 to 3); 0 for the fixed kinds.
int KindLevel(data::AttendancRewardTypeEnumData kind);

/// What the chosen slot holds now, and the caps that bound it.
struct Holdings {
    int adCoins = 0;
    std::int64_t gold = 0;
    int rubies = 0;
    std::function<int(int itemId)> heldOf;
    int adCoinMax = 0, rubyMax = 0, itemMax = 0;
    std::int64_t goldMax = 0;
};

/// The timed message refusing today's reward (30, 15, 16 or 17), or -1 when it fits. `items` is
/// the fixed item (one id) or the day's drawn items.
int CheckReward(data::AttendancRewardTypeEnumData kind, int qty, const std::vector<int>& items,
                const Holdings& holdings);

/// The day cell's sprite: the placeholder items of the random kinds show their "_none" picture.
std::string CellSprite(const std::string& fileName, const std::string& itemKey);

} // namespace economy::attendance
