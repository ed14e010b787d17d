/*
 * Pure functions that turn table rows into the bench's groups, shot paths and lanes, and armour
 * ids into names and back. They keep no state, and each result follows the order of the rows it is
 * given.
 */
#include "devtools/bench/SandBoxRules.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace devtools::sandbox {

namespace {
constexpr const char* kNone = "없음";
constexpr const char* kLight = "경장갑";
constexpr const char* kHeavy = "중장갑";
} // namespace

std::string ArmourText(int armourId) {
    if (armourId == 0) return kNone;
    if (armourId == 1) return kLight;
    return kHeavy;
}

// Not a full inverse of ArmourText: id 5 is shown as heavy and comes back as 2.
int ArmourId(std::string_view text) {
    if (text == kNone) return 0;
    if (text == kLight) return 1;
    return 2;
}

std::vector<UnitGroup> GroupUnits(const std::vector<data::UnitAllyMinionData>& rows, size_t slots) {
    std::vector<UnitGroup> groups;
    for (const auto& row : rows) {
        // Rows with (ID, OriginID) of (1,1), (2,1), (3,3) give the groups {1,2} and {3}. Table
        // order decides membership, since a joining row goes to the last group opened.
        if (row.ID == row.OriginID) {
            if (groups.size() == slots)
                throw engine::Error("the unit table opens more than " + std::to_string(slots) + " groups");
            groups.push_back({row.ID, {row.ID}});
            continue;
        }
        if (groups.empty())
            throw engine::Error("unit " + std::to_string(row.ID) + " comes before any group's origin");
        groups.back().ids.push_back(row.ID);
    }
    return groups;
}

std::vector<data::UnitTrajectoryData> TrajectoryList(const std::vector<data::UnitTrajectoryData>& rows) {
    std::vector<data::UnitTrajectoryData> list;
    // Kinds 0, 3, 0, 5 keep rows 0, 1 and 3, so a position in the list can differ from the row's
    // index in the table.
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || static_cast<int>(rows[i].Trajectory) != 0) list.push_back(rows[i]);
    return list;
}

Lanes LanesOf(const std::vector<data::UnitGenRowData>& rows) {
    Lanes lanes;
    for (const auto& row : rows) {
        std::vector<Lane>* side = nullptr;
        if (row.IFFType == data::IFFTypeEnumData::Ally) side = &lanes.ally;
        if (row.IFFType == data::IFFTypeEnumData::Enemy) side = &lanes.enemy;
        if (!side) continue;
        bool known =
            std::any_of(side->begin(), side->end(), [&](const Lane& l) { return l.type == row.GenRow; });
        if (!known) side->push_back({row.GenRow, row.Y, row.Z});
    }
    return lanes;
}

} // namespace devtools::sandbox
