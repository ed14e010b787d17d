#pragma once
/// The one seedable random source of the game.
/// Integer ranges exclude the upper bound (equal bounds give the lower); float ranges include both
/// ends and may be given in either order.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float a, float b);
    static float Value(); // 0 to 1, both included
    static std::mt19937_64& Engine();
};

/// Decimal text of a float with at most 7 significant digits and no trailing zeros ("1.5", "2").
std::string FormatDecimal(double value);

} // namespace engine
