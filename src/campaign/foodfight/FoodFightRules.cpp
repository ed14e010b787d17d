/*
 * Draws one reward by comparing a roll with running percents in list order, so the ranges must
 * ascend.
 */
#include "campaign/foodfight/FoodFightRules.h"

#include "engine/core/Error.h"

namespace campaign::foodfight {

int DrawItem(int roll, const std::vector<RewardRange>& ranges) {
    if (ranges.empty()) throw engine::Error("food fight: the stage has no reward items to draw");
    // With ranges 30 and 100, a roll of 29 takes the first and 30 the second.
    for (auto& r : ranges)
        if (r.range > static_cast<float>(roll)) return r.id;
    return ranges.back().id;
}

} // namespace campaign::foodfight
