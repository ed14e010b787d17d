#pragma once
/// FoodFightRules: the food fight's item draw, free of any scene: the first reward whose running
/// percent is above the roll, or the last one.

#include <vector>

namespace campaign::foodfight {

struct RewardRange {
    int id = -1;
    float range = 0;
};

/// `roll` is a whole number 0..99; an empty list is an error.
int DrawItem(int roll, const std::vector<RewardRange>& ranges);

/// What a wagon holds at most.
inline constexpr int kWagonCapacity = 10;

} // namespace campaign::foodfight
