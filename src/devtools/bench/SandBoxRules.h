#pragma once
/// SandBoxRules: how the test bench reads the design tables into its slots, lanes and shot
/// paths, and its armour names, free of any scene so that they can be checked on their own.

#include "data/Rows.h"

#include <string>
#include <string_view>
#include <vector>

namespace devtools::sandbox {

/// The armour's name as the bench shows it: 0 none, 1 light, anything else heavy.
std::string ArmourText(int armourId);
/// Back again: the names of none and light give 0 and 1, any other text 2.
int ArmourId(std::string_view text);

/// One deploy slot's unit group: the origin unit first, then the rows that joined it.
struct UnitGroup {
    int origin = -1;
    std::vector<int> ids;
};
/// A row whose id is its own origin opens the next group; every other row joins the open one.
/// More origins than `slots`, or a row before the first origin, is an engine::Error.
std::vector<UnitGroup> GroupUnits(const std::vector<data::UnitAllyMinionData>& rows, size_t slots);

/// Row 0, then every later row that names a path (kind other than 0), in table order.
std::vector<data::UnitTrajectoryData> TrajectoryList(const std::vector<data::UnitTrajectoryData>& rows);

struct Lane {
    data::GenRowEnumData type{};
    float y = 0;
    float z = 0;
};
struct Lanes {
    std::vector<Lane> ally, enemy;
};
/// The lanes of each side, the first row of a lane winning; rows of other sides are skipped.
Lanes LanesOf(const std::vector<data::UnitGenRowData>& rows);

} // namespace devtools::sandbox
