/*
 * Random draws share one generator that starts from a fixed seed, so a run that never calls Seed
 * repeats the same draws; FormatDecimal is separate and keeps no state.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{12345};
    return engine;
}

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns before drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Value() {
    // 24 bits give every float step between 0 and 1, both ends reachable.
    return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

std::string FormatDecimal(double value) {
    // Catches negative zero too, which would otherwise print as "-0".
    if (value == 0) return "0";
    std::string s = fmt::format("{:.7g}", value);
    // Zeros in an exponent count: trimming "1.5e+10" would leave "1.5e+1".
    if (s.find('e') == std::string::npos && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

} // namespace engine
