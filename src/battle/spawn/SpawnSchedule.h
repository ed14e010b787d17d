#pragma once
/// SpawnSchedule: the enemy timetable rules read off a stage row: the weighted wave list, the
/// required enemies and the transporters' times on their grid.

#include <optional>
#include <string>
#include <vector>

namespace battle {

class SpawnSchedule {
public:
    /// One "a/b" cell: the id and its number (a count or seconds). A cell without its slash part or
    /// with a part that is no number is a data error (engine::Error).
    struct Entry {
        int id = -1;
        float value = 0;
    };
    static Entry ParseEntry(const std::string& cell);
    /// Blank cells of the required list are skipped.
    static bool IsBlank(const std::string& cell);

    /// Stat ids once each, and the draw list with each id repeated by its weight.
    struct WaveLists {
        std::vector<int> only;
        std::vector<int> release;
    };
    static WaveLists BuildWaveLists(const std::vector<std::string>& cells);

    /// One draw from the weighted list; none when it is empty.
    static std::optional<int> Draw(const std::vector<int>& release);

    /// `count` distinct times among cycle x 1 .. cycle x slots, ascending.
    static std::vector<float> TransporterTimes(int count, int slots, float cycle);

    /// The convoy gauge's fill for a transporter due at `time`.
    static float ConvoyFill(float battleTime, float time) { return 1 - battleTime / time; }
};

} // namespace battle
