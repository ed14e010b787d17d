#include "battle/hud/HudRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// The boxes already placed, filed in a coarse grid of cells as large as the largest box, so that
// a spot is checked only against the boxes filed in the cells it covers. A melee piles its numbers
// over a few bars: sorted by their left edge, nearly all of them would reach across every spot.
class PlacedBoxes {
public:
    // Sizes the cells for the boxes to come; forgets the placed ones.
    void Reset(const engine::Rect* first, size_t count) {
        boxes_.clear();
        oversized_.clear();
        for (auto& bucket : buckets_)
            bucket.clear();
        cellW_ = cellH_ = 0;
        for (size_t i = 0; i < count; ++i) {
            cellW_ = std::max(cellW_, std::abs(first[i].w));
            cellH_ = std::max(cellH_, std::abs(first[i].h));
        }
        if (!(cellW_ > 0) || !std::isfinite(cellW_)) cellW_ = 1;
        if (!(cellH_ > 0) || !std::isfinite(cellH_)) cellH_ = 1;
    }
    void Add(const engine::Rect& r) {
        const auto index = static_cast<std::uint32_t>(boxes_.size());
        boxes_.push_back(r);
        Cells cells;
        if (!CellsOf(r, cells)) {
            oversized_.push_back(index);
            return;
        }
        for (long cx = cells.x0; cx <= cells.x1; ++cx)
            for (long cy = cells.y0; cy <= cells.y1; ++cy) {
                auto& bucket = buckets_[Bucket(cx, cy)];
                // A box that covers cells of one bucket twice is filed there once.
                if (bucket.empty() || bucket.back() != index) bucket.push_back(index);
            }
    }
    bool Free(const engine::Rect& r) const {
        for (std::uint32_t i : oversized_)
            if (boxes_[i].Overlaps(r)) return false;
        Cells cells;
        if (!CellsOf(r, cells)) {
            for (const auto& b : boxes_)
                if (b.Overlaps(r)) return false;
            return true;
        }
        // Two boxes that overlap share a point, and so the cell of that point: each is filed
        // in every cell it covers.
        for (long cx = cells.x0; cx <= cells.x1; ++cx)
            for (long cy = cells.y0; cy <= cells.y1; ++cy)
                for (std::uint32_t i : buckets_[Bucket(cx, cy)])
                    if (boxes_[i].Overlaps(r)) return false;
        return true;
    }

private:
    struct Cells {
        long x0, x1, y0, y1;
    };
    static constexpr size_t kBuckets = 64;
    static constexpr long kMostCellsAcross = 4;

    // The cells a box covers; false when it covers more than a few across (or is not a box),
    // and is then checked against every box instead.
    bool CellsOf(const engine::Rect& r, Cells& out) const {
        const float x0 = std::min(r.x, r.XMax()) / cellW_, x1 = std::max(r.x, r.XMax()) / cellW_;
        const float y0 = std::min(r.y, r.YMax()) / cellH_, y1 = std::max(r.y, r.YMax()) / cellH_;
        constexpr float kFar = 1e6f;
        if (!(std::abs(x0) < kFar && std::abs(x1) < kFar && std::abs(y0) < kFar && std::abs(y1) < kFar))
            return false;
        out = {static_cast<long>(std::floor(x0)), static_cast<long>(std::floor(x1)),
               static_cast<long>(std::floor(y0)), static_cast<long>(std::floor(y1))};
        return out.x1 - out.x0 < kMostCellsAcross && out.y1 - out.y0 < kMostCellsAcross;
    }
    static size_t Bucket(long cx, long cy) {
        const auto h =
            static_cast<unsigned long>(cx) * 73856093UL ^ static_cast<unsigned long>(cy) * 19349663UL;
        return static_cast<size_t>(h % kBuckets);
    }

    std::vector<engine::Rect> boxes_;
    std::vector<std::uint32_t> oversized_;
    std::array<std::vector<std::uint32_t>, kBuckets> buckets_;
    float cellW_ = 1, cellH_ = 1;
};

// Moves box `j` clear of every older box (all of them in `placed`): to the nearest spot beside
// one of them (above, below, left or right of it) that touches none of them; of spots as near,
// the first found. Returns the move, zero when it was clear already.
engine::Vec2 PlaceAmongOlder(std::vector<engine::Rect>& boxes, size_t j, float gap,
                             const PlacedBoxes& placed) {
    engine::Rect& b = boxes[j];
    if (placed.Free(b)) return {0, 0};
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
        if (placed.Free({b.x + spot.step.x, b.y + spot.step.y, b.w, b.h})) {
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

PlacedBoxes& Placed() {
    thread_local PlacedBoxes placed; // kept from frame to frame: a crowd allocates once
    return placed;
}

} // namespace

void SeparateNumbers(std::vector<engine::Rect>& boxes, float gap, std::vector<engine::Vec2>& moves) {
    moves.assign(boxes.size(), engine::Vec2{0, 0});
    if (boxes.empty()) return;
    PlacedBoxes& placed = Placed();
    placed.Reset(boxes.data(), boxes.size());
    placed.Add(boxes[0]);
    for (size_t j = 1; j < boxes.size(); ++j) {
        moves[j] = PlaceAmongOlder(boxes, j, gap, placed);
        placed.Add(boxes[j]);
    }
}

engine::Vec2 SeparateNewest(std::vector<engine::Rect>& boxes, float gap) {
    if (boxes.size() < 2) return {0, 0};
    PlacedBoxes& placed = Placed();
    placed.Reset(boxes.data(), boxes.size());
    for (size_t i = 0; i + 1 < boxes.size(); ++i)
        placed.Add(boxes[i]);
    return PlaceAmongOlder(boxes, boxes.size() - 1, gap, placed);
}

} // namespace battle
