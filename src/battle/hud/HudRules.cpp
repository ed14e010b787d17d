#include "battle/hud/HudRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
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

float OverlapShare(const engine::Rect& a, const engine::Rect& b) {
    float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    float smaller = std::min(a.w * a.h, b.w * b.h);
    if (w <= 0 || h <= 0 || smaller <= 0) return 0;
    return w * h / smaller;
}

namespace {

// Moves box `j` clear of every older box: to the nearest spot beside one of them (above, below,
// left or right of it) that touches none of them; of spots as near, the first found. Returns the
// move, zero when it was clear already.
engine::Vec2 PlaceAmongOlder(std::vector<engine::Rect>& boxes, size_t j, float gap) {
    engine::Rect& b = boxes[j];
    auto free = [&](const engine::Rect& r) {
        for (size_t k = 0; k < j; ++k)
            if (boxes[k].Overlaps(r)) return false;
        return true;
    };
    if (free(b)) return {0, 0};
    struct Spot {
        float length;
        size_t order;
        engine::Vec2 step;
    };
    // Nearest first: a heap hands out the spots in the order a sort would, and a crowd's number
    // is placed after a few of them, so the rest are never put in order.
    const auto later = [](const Spot& l, const Spot& r) {
        return l.length != r.length ? l.length > r.length : l.order > r.order;
    };
    thread_local std::vector<Spot> spots; // kept from frame to frame: a crowd allocates once
    spots.clear();
    for (size_t i = 0; i < j; ++i) {
        const engine::Rect& a = boxes[i];
        const engine::Vec2 steps[] = {{0, a.YMax() + gap - b.y},
                                      {0, a.y - gap - b.YMax()},
                                      {a.XMax() + gap - b.x, 0},
                                      {a.x - gap - b.XMax(), 0}};
        for (auto step : steps)
            spots.push_back({std::abs(step.x) + std::abs(step.y), spots.size(), step});
    }
    std::make_heap(spots.begin(), spots.end(), later);
    std::optional<engine::Vec2> best;
    while (!spots.empty()) {
        std::pop_heap(spots.begin(), spots.end(), later);
        const Spot spot = spots.back();
        spots.pop_back();
        if (free({b.x + spot.step.x, b.y + spot.step.y, b.w, b.h})) {
            best = spot.step;
            break;
        }
    }
    if (!best) {
        // Hemmed in on every side: over the highest of them.
        float top = b.y;
        for (size_t k = 0; k < j; ++k)
            top = std::max(top, boxes[k].YMax() + gap);
        best = engine::Vec2{0, top - b.y};
    }
    b.x += best->x;
    b.y += best->y;
    return *best;
}

} // namespace

void SeparateNumbers(std::vector<engine::Rect>& boxes, float gap, std::vector<engine::Vec2>& moves) {
    moves.assign(boxes.size(), engine::Vec2{0, 0});
    for (size_t j = 1; j < boxes.size(); ++j)
        moves[j] = PlaceAmongOlder(boxes, j, gap);
}

engine::Vec2 SeparateNewest(std::vector<engine::Rect>& boxes, float gap) {
    return boxes.size() < 2 ? engine::Vec2{0, 0} : PlaceAmongOlder(boxes, boxes.size() - 1, gap);
}

} // namespace battle
