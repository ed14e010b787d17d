#pragma once
/// MapRules: the chapter map's sums that need no scene: where the next battle lies, which bonus
/// stages a chapter has opened, and the small texts the map and its dialogs write (star label,
/// time limit, drop chance, sentences with "[N]" placeholders).

#include "data/Rows.h"

#include <optional>
#include <string>
#include <vector>

namespace campaign {

struct NextBattle {
    int lastClearStageId = -1;
    bool isLastStageIsBoss = false;
    /// The row the map points at: the next battle stage, or the table's final row when the war is over.
    int nextBattleStageId = 0;
    bool isWarOver = false;
};

/// `last` is the last cleared battle stage; `starsOfItsChapter` and `starCntToPass` are that
/// chapter's collected and required stars. A boss is fought again until its chapter has its stars.
NextBattle FindNextBattle(const std::vector<data::StageStageData>& rows,
                          const std::optional<data::StageStageData>& last, int starsOfItsChapter,
                          int starCntToPass);

/// The first battle stage after `stageId`, or -1 when none follows.
int NextBattleAfter(const std::vector<data::StageStageData>& rows, int stageId);

struct BonusOpen {
    bool fire = false;
    bool food = false;
};

/// Openness of the bonus stages at each position of a chapter's stage list. `inNextBattleChapter`
/// is false for other chapters and difficulties; `isEarlier` is true for chapters already passed.
std::vector<BonusOpen> BonusOpenness(const std::vector<int>& stageIds, bool isEarlier,
                                     bool inNextBattleChapter, int lastClearStageId, int orderOpenFire,
                                     int orderOpenFood);

/// "<color=#95857a>3</color>/20", gold once the stars are enough.
std::string StarLabel(int stars, int required);
/// Whole seconds as "m:ss".
std::string TimeLimitText(float timeout);

struct Drop {
    int itemId = -1;
    std::string percent; // as the table writes it: "40", "12.5"
};
/// One "item/percent" entry of a stage's rewards; nullopt when it does not read.
std::optional<Drop> ParseDrop(const std::string& entry);

/// A sub-mission entry "row/p1&p2": its row and parameters (one empty one when none are given).
struct SubmissionEntry {
    int row = -1;
    std::vector<std::string> params;
};
std::optional<SubmissionEntry> ParseSubmission(const std::string& entry);
/// Replaces each "[N]" from the left by the next parameter; extra ones stay, extra parameters go.
std::string FillPlaceholders(std::string sentence, const std::vector<std::string>& params);

} // namespace campaign
