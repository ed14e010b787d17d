/*
 * Fills the sub-mission dialog by turning table entries into sentences and matching them with the
 * slot's saved results. Opening stores the stage and activates the object, and OnEnable then draws
 * the texts. The sentence builder is static, so it works without an open dialog.
 */
#include "campaign/map/ChapterSubmissionInfoManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/MapRules.h"
#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "save/Stage.h"

#include <charconv>
#include <fmt/format.h>

namespace campaign {

using data::GlobalState;

// The stage is stored before SetActive because OnEnable draws from it. A dialog that is already
// active is redrawn directly, without waiting for an enable.
void ChapterSubmissionInfoManager::OnOpen(int stage) {
    stageId = stage;
    if (object().ActiveSelf()) SetSubmissions();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ChapterSubmissionInfoManager::OnEnable() {
    kit::SetText(object(), "base/txt", kit::Gui(localIdGUIDesc));
    kit::SetText(object(), "btnOK/txtOK", kit::Gui(localIdGUITxtOK));
    // stageId is -1 until a stage is set, so an enable before that writes just the fixed texts.
    if (stageId >= 0) SetSubmissions();
}

void ChapterSubmissionInfoManager::OnClose() {
    object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

// Returns an empty sentence when the entry has no readable row or localization is absent; rowOut
// is then left untouched, so callers must initialise it.
std::string ChapterSubmissionInfoManager::SubmissionSentence(const std::string& entry, int* rowOut) {
    auto parsed = ParseSubmission(entry);
    auto* loc = common::LocalizationUtil::instance;
    if (!parsed || !loc) return {};
    if (rowOut) *rowOut = parsed->row;
    auto& row = data::RowAt(GlobalState::stageSubMissionDatas, parsed->row, "StageSubMission");
    std::string sentence = loc->GetSubmissionText(row.Submission);
    // Rows 2 and 3 count a kind of ally: their first parameter is the unit's row, shown by name.
    if ((parsed->row == 2 || parsed->row == 3) && !parsed->params.empty()) {
        int unit = -1;
        auto& p = parsed->params[0];
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), unit);
        // Only a fully numeric parameter is swapped for a name. p refers into parsed->params, so
        // with "2/5&10" the "5" becomes the name of unit row 5 before the placeholders are filled,
        // and "10" stays.
        if (ec == std::errc() && end == p.data() + p.size())
            p = loc->GetUnitText(
                data::RowAt(GlobalState::unitAllyMinionsDatas, unit, "UnitAllyMinion").NameID);
    }
    return FillPlaceholders(sentence, parsed->params);
}

void ChapterSubmissionInfoManager::SetSubmissions() {
    if (!kit::HasSlot() || stageId < 0) return;
    auto& row = kit::StageRow(stageId);
    auto status = kit::Stage().GetStageInfo(stageId);
    for (int i = 0; i < 3; ++i) {
        // A stage with fewer than three entries gets blank text and a hidden tick in the remaining
        // slots, which clears what the previous stage left there.
        bool has = i < static_cast<int>(row.Submissions.size());
        int missionRow = -1;
        std::string sentence = has ? SubmissionSentence(row.Submissions[i], &missionRow) : std::string();
        kit::SetText(object(), fmt::format("txtmisson0{}", i + 1), sentence);
        bool done = false;
        if (status)
            if (auto it = status->submissionStatus.find(missionRow); it != status->submissionStatus.end())
                done = it->second;
        kit::Show(object(), fmt::format("check0{}", i + 1), has && done);
    }
}

} // namespace campaign
