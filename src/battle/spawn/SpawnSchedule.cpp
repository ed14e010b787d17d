/*
 * Parses the "id/number" cells of a stage and draws enemies and transporter times from them.
 * ParseEntry is the shared reader, and malformed cells end in an engine::Error that quotes the
 * cell. Wave weights become repeated ids, so that a plain uniform draw is a weighted one.
 */
#include "battle/spawn/SpawnSchedule.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <charconv>

namespace battle {

namespace {
float ParseNumber(const std::string& text, const std::string& cell) {
    size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stof stops at the first character it cannot read, so the used length must match the whole
    // text; "12x" is refused.
    if (used == 0 || used != text.size()) throw engine::Error("stage cell \"" + cell + "\" is not id/number");
    return value;
}
// Ids and wave weights are whole numbers, blanks around them allowed; "3.5" names no row.
int ParseWhole(const std::string& text, const std::string& cell) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
    const char* end = text.data() + (last == std::string::npos ? text.size() : last + 1);
    int value = 0;
    const auto [at, problem] = std::from_chars(begin, end, value);
    // Blank text leaves an empty span and fails here, as do leftovers such as the ".5" of "3.5"
    // and values too large for int.
    if (problem != std::errc() || at != end || begin == end)
        throw engine::Error("stage cell \"" + cell + "\" has no whole number where one belongs");
    return value;
}
} // namespace

SpawnSchedule::Entry SpawnSchedule::ParseEntry(const std::string& cell) {
    const size_t slash = cell.find('/');
    if (slash == std::string::npos) throw engine::Error("stage cell \"" + cell + "\" has no slash part");
    Entry e;
    e.id = ParseWhole(cell.substr(0, slash), cell);
    e.value = ParseNumber(cell.substr(slash + 1), cell);
    return e;
}

bool SpawnSchedule::IsBlank(const std::string& cell) {
    // An empty cell counts as blank too. The unsigned char matters, since isspace is undefined for
    // negative values.
    return std::all_of(cell.begin(), cell.end(), [](unsigned char c) { return std::isspace(c); });
}

SpawnSchedule::WaveLists SpawnSchedule::BuildWaveLists(const std::vector<std::string>& cells) {
    WaveLists lists;
    for (const std::string& cell : cells) {
        const Entry e = ParseEntry(cell);
        // The weight is read again as a whole number, because ParseEntry would accept "7/2.5".
        // Cells "7/2" and "9/1" give only {7, 9} and release {7, 7, 9}; a weight of 0 leaves the
        // id out of release.
        const int weight = ParseWhole(cell.substr(cell.find('/') + 1), cell);
        lists.only.push_back(e.id);
        for (int i = 0; i < weight; ++i)
            lists.release.push_back(e.id);
    }
    return lists;
}

std::optional<int> SpawnSchedule::Draw(const std::vector<int>& release) {
    if (release.empty()) return std::nullopt;
    return release[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(release.size())))];
}

std::vector<float> SpawnSchedule::TransporterTimes(int count, int slots, float cycle) {
    std::vector<float> candidates;
    for (int i = 1; i <= slots; ++i)
        candidates.push_back(cycle * static_cast<float>(i));
    std::vector<float> taken;
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        taken.push_back(candidates[static_cast<size_t>(pick)]);
        // Removing the pick keeps a slot from being taken twice, and a count above the slots just
        // takes them all. With cycle 30 and 4 slots, picks 1 and 1 take 60, then 90.
        candidates.erase(candidates.begin() + pick);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

} // namespace battle
