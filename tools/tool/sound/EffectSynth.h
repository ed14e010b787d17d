#pragma once
/// Renders an effect recipe into sound: each layer is an oscillator or noise with a pitch glide,
/// swept filters, drive and an attack/hold/decay envelope; a family's post adds room and echo.
/// The same recipe always renders the same samples (its noise is seeded by the key).

#include "sound/EffectRecipes.h"
#include "sound/Wave.h"

namespace sound {

inline constexpr int EffectRate = 44100;

/// Throws std::runtime_error naming the recipe's line on a setting it cannot read.
Wave RenderEffect(const Effect& effect, const EffectRecipes& recipes);

/// Brings the loudest stretch to targetDb, then bends peaks softly under ceilingDb.
void FitLoudness(Wave& wave, double targetDb, double ceilingDb);
/// Bends every sample above 60 % of the ceiling softly towards it; nothing passes the ceiling.
void SoftCeiling(Wave& wave, double ceilingDb);

} // namespace sound
