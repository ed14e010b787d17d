/*
 * Two stateless checks on plain numbers, one for population and food together, one for food alone.
 */
#include "units/deploy/DeployRules.h"

namespace units::deploy {

bool CanCallUnit(int populationCap, int currentCount, int unitCount, float currentFP, int cost) {
    return populationCap >= currentCount + unitCount && currentFP >= static_cast<float>(cost);
}

float FoodFill(float currentFP, int cost) {
    // Also keeps zero out of the division.
    if (cost <= 0) return 1;
    float fill = currentFP / static_cast<float>(cost);
    return fill < 0 ? 0 : fill > 1 ? 1 : fill;
}

} // namespace units::deploy
