/*
 * Holds the duel's arithmetic and bookkeeping, free of scene objects. `FireFightManager` reads a
 * layout into a grid once, then turns a pressed button's name into a cell, spreads the shot over
 * its offsets and reports each fleet cell hit to `FleetCount`, which keeps the only state here.
 */
#include "campaign/duel/DuelRules.h"

#include <charconv>

namespace campaign::duel {

Layout ReadLayout(const std::vector<int>& fightMap) {
    Layout layout;
    for (size_t i = 0; i < fightMap.size() && i < static_cast<size_t>(kGridRows) * kGridCols; ++i) {
        int v = fightMap[i];
        layout.cells[i / kGridCols][i % kGridCols] = v;
        if (v > 0) ++layout.fleetCells;
    }
    return layout;
}

engine::Vec2 CellCentre(int btnSize, int row, int col) {
    int s = btnSize;
    // With a size of 60, column 0 lies at -300 + 30 = -270 and column 9 at 270; y runs the other
    // way, from 270 in row 0 to -270 in row 9.
    int x = -(kGridCols * s) / 2 + s / 2 + col * s;
    int y = (kGridRows * s) / 2 - s / 2 - row * s;
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::optional<std::pair<int, int>> ParseCellName(std::string_view name) {
    constexpr std::string_view prefix = "btn_";
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    auto split = name.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view text) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be a number: "btn_3_7_1" leaves "7_1" for the column, parsing stops
        // at the underscore and the name is refused.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return v;
    };
    auto row = number(name.substr(0, split));
    auto col = number(name.substr(split + 1));
    if (!row || !col) return std::nullopt;
    return std::pair{*row, *col};
}

const std::vector<std::pair<int, int>>& ShotOffsets(bool threeByThree) {
    static const std::vector<std::pair<int, int>> single{{0, 0}};
    static const std::vector<std::pair<int, int>> block{{0, 0}, {1, -1},  {1, 0},  {1, 1}, {0, -1},
                                                        {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}};
    return threeByThree ? block : single;
}

// Cells per kind, from 1 to 5: two ships of 2, two of 3, one of 4 and one of 5, which add up to
// `kFleetCells`.
FleetCount::FleetCount() : remained_{0, 4, 6, 4, 5} {}

int FleetCount::IconCount(int kind) {
    return kind == 2 || kind == 3 ? 2 : (kind == 4 || kind == 5 ? 1 : 0);
}

int FleetCount::Remaining(int kind) const {
    return kind >= 1 && kind <= 5 ? remained_[kind - 1] : 0;
}

bool FleetCount::Cleared() const {
    for (int r : remained_)
        if (r >= 1) return false;
    return true;
}

FleetCount::HitResult FleetCount::Hit(int kind) {
    HitResult result;
    if (kind < 1 || kind > 5) return result;
    int& left = remained_[kind - 1];
    if (left == 0) return result;
    --left;
    result.counted = true;
    // Icons sink in list order as each ship's worth of cells is hit, whichever ship took the hits.
    if (kind > 1 && left % kind == 0) {
        // For kind 3 the count starts at 6: the third hit leaves 3 and gives 2 - 1 - 1 = 0, the
        // sixth leaves 0 and gives index 1. Hits in between leave a remainder and sink nothing.
        int index = IconCount(kind) - 1 - left / kind;
        if (index >= 0) result.sunkIconIndex = index;
    }
    return result;
}

int WinGold(int priorClears, int firstWinGold, int secondWinGold, int laterWinGold) {
    if (priorClears > 1) return laterWinGold;
    if (priorClears == 1) return secondWinGold;
    return firstWinGold;
}

} // namespace campaign::duel
