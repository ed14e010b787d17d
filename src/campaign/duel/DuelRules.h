#pragma once
/// DuelRules: the artillery duel's rules that need no scene: reading a layout into its grid,
/// where a grid cell sits, which cells one shot covers, counting hits by ship kind (and which
/// status icon sinks), the enemy's shell and the gold a win pays.

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace campaign::duel {

inline constexpr int kGridRows = 10;
inline constexpr int kGridCols = 10;
/// Fleet cells of every layout: ships of 2, 2, 3, 3, 4 and 5 cells.
inline constexpr int kFleetCells = 19;

using Grid = std::array<std::array<int, kGridCols>, kGridRows>;

struct Layout {
    Grid cells{};
    int fleetCells = 0; // cells above 0, counted from the values actually read
};

/// Fills the grid row by row from a layout's values; values past the hundredth are ignored and
/// missing ones stay open water.
Layout ReadLayout(const std::vector<int>& fightMap);

/// The centre of a cell in the grid's own coordinates (row 0 at the top), whole-number arithmetic.
engine::Vec2 CellCentre(int btnSize, int row, int col);

/// Row and column from a grid button's name ("btn_3_7"); nullopt for any other name.
std::optional<std::pair<int, int>> ParseCellName(std::string_view name);

/// The (row, column) offsets of a shot: the aimed cell alone, or the 3 x 3 block in firing order.
const std::vector<std::pair<int, int>>& ShotOffsets(bool threeByThree);

/// The cells of each ship kind not yet hit, and the status icons that sink as they go.
class FleetCount {
public:
    FleetCount();

    struct HitResult {
        bool counted = false;             // false when the kind had no cells left
        std::optional<int> sunkIconIndex; // the icon of this kind to show as sunk
    };
    /// Counts one hit on a cell of `kind` (2 to 5).
    HitResult Hit(int kind);
    int Remaining(int kind) const;
    bool Cleared() const;
    /// Status icons per kind: two of 2 and 3, one of 4 and 5.
    static int IconCount(int kind);

private:
    std::array<int, 5> remained_{}; // by kind - 1
};

/// The enemy's shell hits when the draw (0..1) is strictly below its accuracy.
inline bool EnemyShellHits(float draw, float accuracy) {
    return draw < accuracy;
}

/// Gold a win pays after `priorClears` earlier wins.
int WinGold(int priorClears, int firstWinGold, int secondWinGold, int laterWinGold);

} // namespace campaign::duel
