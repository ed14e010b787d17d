/*
 * Holds the chapter map's rules as free functions that work on their arguments alone, with no
 * scene or save access. One group searches the stage rows for the next battle and decides which
 * bonus stages are open; the other formats labels and parses the tables' slash-separated entries.
 * The searches use a stage's ID as its index in the rows, so the two must stay equal.
 */
#include "campaign/map/MapRules.h"

#include <charconv>
#include <fmt/format.h>

namespace campaign {

namespace {

bool IsBattle(const data::StageStageData& row) {
    return row.StageType == data::StageTypeEnumData{0};
}

// Accepts a whole integer or nothing: "12" gives 12, while "", " 12", "12x" and an overflowing
// number give nullopt.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

NextBattle FindNextBattle(const std::vector<data::StageStageData>& rows,
                          const std::optional<data::StageStageData>& last, int starsOfItsChapter,
                          int starCntToPass) {
    NextBattle next;
    int candidate = 0;
    if (last) {
        next.lastClearStageId = last->ID;
        next.isLastStageIsBoss = last->BossID >= 0;
        // A cleared boss holds the player back until the chapter's stars suffice. With boss ID 9
        // and 24 stars required, 20 stars start the search at 9 again and 24 start it at 10.
        candidate = next.isLastStageIsBoss && starsOfItsChapter < starCntToPass ? last->ID : last->ID + 1;
    }
    for (int id = candidate; id < static_cast<int>(rows.size()); ++id)
        if (IsBattle(rows[id])) {
            next.nextBattleStageId = id;
            return next;
        }
    // Past the last row the war is over; the map still needs a row to stand on, so the final one serves.
    next.isWarOver = true;
    next.nextBattleStageId = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
    return next;
}

// Searches strictly after stageId, so -1 starts at the first row; -1 comes back when no battle
// follows.
int NextBattleAfter(const std::vector<data::StageStageData>& rows, int stageId) {
    for (int id = stageId + 1; id < static_cast<int>(rows.size()); ++id)
        if (IsBattle(rows[id])) return id;
    return -1;
}

std::vector<BonusOpen> BonusOpenness(const std::vector<int>& stageIds, bool isEarlier,
                                     bool inNextBattleChapter, int lastClearStageId, int orderOpenFire,
                                     int orderOpenFood) {
    std::vector<BonusOpen> open(stageIds.size());
    if (isEarlier || !inNextBattleChapter) {
        for (auto& o : open)
            o = {isEarlier, isEarlier};
        return open;
    }
    // Carried from one position to the next, so a bonus stays open for the rest of the chapter
    // once its stage is cleared. Orders count from 1: with ids 10 to 13, last clear 12, fire order
    // 2 and food order 4, fire is open from the second entry on and food stays closed because 13
    // is not cleared.
    BonusOpen reached;
    for (size_t k = 1; k <= stageIds.size(); ++k) {
        if (stageIds[k - 1] <= lastClearStageId) {
            if (static_cast<int>(k) == orderOpenFire)
                reached.fire = true;
            else if (static_cast<int>(k) == orderOpenFood)
                reached.food = true;
        }
        open[k - 1] = reached;
    }
    return open;
}

std::string StarLabel(int stars, int required) {
    // Meeting the requirement exactly already gets the second colour.
    return fmt::format("<color=#{0}>{1}</color>/{2}", stars < required ? "95857a" : "F8B62D", stars,
                       required);
}

std::string TimeLimitText(float timeout) {
    // The cast drops the fraction, so 125.9 shows as "2:05".
    int t = static_cast<int>(timeout);
    return fmt::format("{0}:{1:02}", t / 60, t % 60);
}

std::optional<Drop> ParseDrop(const std::string& entry) {
    auto slash = entry.find('/');
    if (slash == std::string::npos) return std::nullopt;
    auto id = ToInt(entry.substr(0, slash));
    std::string percent = entry.substr(slash + 1);
    // The chance may carry decimals; it is shown as the table writes it.
    double value = 0;
    // The number is parsed just to validate the text, which must be numeric to its end: "7/2.50"
    // keeps "2.50", while "7/" and "7/5%" are rejected.
    auto [end, ec] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
    if (!id || percent.empty() || ec != std::errc() || end != percent.data() + percent.size())
        return std::nullopt;
    return Drop{*id, percent};
}

// "2/5&10" gives row 2 with "5" and "10". An entry without a slash is all row and still yields one
// empty parameter, so params is never empty on success.
std::optional<SubmissionEntry> ParseSubmission(const std::string& entry) {
    auto slash = entry.find('/');
    auto row = ToInt(entry.substr(0, slash));
    if (!row) return std::nullopt;
    SubmissionEntry parsed{*row, {}};
    std::string rest = slash == std::string::npos ? "" : entry.substr(slash + 1);
    size_t start = 0;
    while (true) {
        auto amp = rest.find('&', start);
        // For the last piece amp is npos, and substr cuts the oversized length at the end of the
        // text.
        parsed.params.push_back(rest.substr(start, amp - start));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return parsed;
}

std::string FillPlaceholders(std::string sentence, const std::vector<std::string>& params) {
    size_t from = 0;
    for (const auto& p : params) {
        auto at = sentence.find("[N]", from);
        if (at == std::string::npos) break;
        sentence.replace(at, 3, p);
        // Continues behind the inserted text, so a parameter that itself contains "[N]" is not
        // filled again. Surplus parameters are dropped and surplus placeholders stay visible.
        from = at + p.size();
    }
    return sentence;
}

} // namespace campaign
