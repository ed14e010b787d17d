#pragma once
/// AngerSkill: the gauge of the commander's anger skill. Kills fill it; each unlocked level is a
/// band of the gauge, and the gauge stops at the top of the highest unlocked level.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace battle {

class AngerSkill {
public:
    /// One tactic of the slot's commander, in the record's order.
    struct Tactic {
        int statID = 0;
        int tacticsLv = 0;
    };

    int currentAnger = 0;
    int currentAngerLv = 0;
    int angerMax = 0;
    /// Anger level -> unlocked, in the order the tactics were read.
    std::vector<std::pair<int, bool>> upgradedAngerByLv;
    /// Anger level -> the tactics row whose value is that level's shot damage.
    std::vector<std::pair<int, int>> tacticsIDByLv;
    int maxAngerGagePerLv = 0;
    std::vector<std::string> projectilesLv01, projectilesLv02, projectilesLv03;

    /// The selected commander's gauge size, before truncation.
    float commanderAngerMax = 0;
    /// Played when a new level becomes ready.
    std::function<void()> onReady;
    /// Shows (anger, level, maximum).
    std::function<void(int, int, int)> onShow;

    /// Builds the levels from the commander's tactics (the tactic tables must be loaded).
    void LoadAngerStats(const std::vector<Tactic>& tactics);
    void AddAngerGage(int gage);
    void ClearAngerGage();
    /// The tactics row of a level, or -1.
    int TacticsRowOfLevel(int lv) const;
};

} // namespace battle
