#include "battle/hud/HudRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

namespace battle {

void ClockText(float seconds, const std::string& normalColor, const std::string& warningColor,
               std::string& out) {
    int s = static_cast<int>(std::trunc(seconds));
    const std::string& color = s < 480 ? normalColor : warningColor;
    out.clear();
    fmt::format_to(std::back_inserter(out), "<color=#{}>{}:{:02}</color>", color, s / 60, s % 60);
}

std::string PeopleCountText(int count) {
    return (count < 10 ? "0" : "") + std::to_string(count);
}

float MarkerLocalX(float x, float bgBoundLeft, float bgBoundRight, float halfWidth) {
    if (x > 0) return x / bgBoundRight * halfWidth;
    if (x < 0) return -(x / bgBoundLeft) * halfWidth;
    return 0;
}

int RewardIndexForDraw(int draw, const std::vector<float>& ranges) {
    int last = static_cast<int>(ranges.size()) - 1;
    for (int i = 0; i < last; ++i)
        if (static_cast<float>(draw) < ranges[static_cast<size_t>(i)]) return i;
    return last < 0 ? -1 : last;
}

DamageDigits LayOutDamage(int change, float gap) {
    DamageDigits out;
    out.negative = change < 0;
    int magnitude = std::min(std::abs(change), 999);
    if (magnitude == 0) {
        out.miss = true;
        return out;
    }
    std::string text = std::to_string(magnitude);
    size_t n = text.size();
    // Slot 2 is always the last digit; slots 1 and 0 take the tens and hundreds when present.
    for (size_t i = 0; i < n; ++i) {
        size_t slot = 3 - n + i;
        out.used[slot] = true;
        out.digit[slot] = text[i] - '0';
    }
    if (n == 3)
        out.x = {-gap, 0, gap};
    else if (n == 2)
        out.x = {0, -gap / 2, gap / 2};
    else
        out.x = {0, 0, 0};
    return out;
}

} // namespace battle
