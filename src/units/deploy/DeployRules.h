#pragma once
/// DeployRules: whether a deploy button may call its unit, free of the scene.

namespace units::deploy {

/// Population and food allow one more of this unit (the cool time is not part of it).
bool CanCallUnit(int populationCap, int currentCount, int unitCount, float currentFP, int cost);
/// The food bar's fill; a unit that costs nothing shows a full bar.
float FoodFill(float currentFP, int cost);

} // namespace units::deploy
