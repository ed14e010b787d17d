/*
 * Tracks which stages a slot has cleared, with counts, times and stars, and answers questions
 * about progress from that. Two dictionaries hold this state: clear status by stage id, and stage
 * ids by difficulty and chapter; both are filled from the stage table when there is no saved
 * record. Several answers depend on the order of entries or table rows, not on id values.
 * SetStageCleared updates the clear status in GlobalState::savedSlot, and SaveData writes that
 * slot's record, so a slot must be set before a stage is marked.
 */
#include "save/Stage.h"

#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"
#include "save/SavedSlot.h"

#include <algorithm>
#include <cctype>

namespace save {

using data::DifficultyEnumData;
using data::GlobalState;
using data::StageTypeEnumData;

static const data::StageStageData& StageRow(int id) {
    return data::RowAt(GlobalState::stageStageDatas, id, "StageStage");
}
static bool IsBattle(int id) {
    return StageRow(id).StageType == StageTypeEnumData::Battle;
}

// Builds keys such as Normal_3. Saved records contain these keys, so a new format would no longer
// match them.
std::string Stage::ChapterKey(DifficultyEnumData difficulty, int chapter) {
    return data::EnumName(difficulty) + "_" + std::to_string(chapter);
}

// An unchanged value returns early and spares a write.
void Stage::SetBattleSwordStageId(int value) {
    if (value == battleSwordStageId) return;
    battleSwordStageId = value;
    SaveData();
}

void Stage::SetObservableData(const std::vector<std::pair<int, ClearStatus>>& status,
                              const std::vector<std::pair<std::string, std::vector<int>>>& chapters) {
    stageClearStatus = ObservableDictionary<int, ClearStatus>(status, StorageType::Type::Stage);
    stageIDsByDiffAndChpt =
        ObservableDictionary<std::string, std::vector<int>>(chapters, StorageType::Type::Stage);
}

// A loaded record is copied into fresh dictionaries, and currentStageId and currentFireFightId
// restart at 0. Null instead enters each row of the stage table as uncleared; that path needs
// GlobalState::savedSlot, since SetStageCleared writes through it.
void Stage::SetData(const std::shared_ptr<Stage>& loaded) {
    if (loaded) {
        stageClearStatus =
            ObservableDictionary<int, ClearStatus>(loaded->stageClearStatus, StorageType::Type::Stage);
        stageIDsByDiffAndChpt = ObservableDictionary<std::string, std::vector<int>>(
            loaded->stageIDsByDiffAndChpt, StorageType::Type::Stage);
        isBattleSwordComing = loaded->isBattleSwordComing;
        battleSwordStageId = loaded->battleSwordStageId;
        currentStageId = 0;
        currentFireFightId = 0;
        return;
    }
    stageClearStatus = ObservableDictionary<int, ClearStatus>(StorageType::Type::Stage);
    stageIDsByDiffAndChpt = ObservableDictionary<std::string, std::vector<int>>(StorageType::Type::Stage);
    auto& rows = data::RowsOf(GlobalState::stageStageDatas, "StageStage");
    for (size_t i = 0; i < rows.size(); ++i) {
        bool skip = i + 1 != rows.size();
        auto& row = rows[i];
        SetStageCleared(row.ID, false, 0, 0, 0, {}, skip);
        auto key = ChapterKey(row.Difficulty, row.Chapter);
        if (stageIDsByDiffAndChpt.ContainsKey(key)) {
            auto ids = stageIDsByDiffAndChpt[key];
            if (std::find(ids.begin(), ids.end(), row.ID) == ids.end()) ids.push_back(row.ID);
            stageIDsByDiffAndChpt.Set(key, ids, true);
        } else {
            stageIDsByDiffAndChpt.Add(key, {row.ID}, true);
        }
    }
}

// Records a result and returns whether the battle sword is coming. clearCnt replaces the stored
// count, so it must be the new total, not an increment.
bool Stage::SetStageCleared(int stageId, bool isCleared, int clearCnt, float clearTime, int starCnt,
                            std::map<int, bool> submissionStatus, bool isSkipStorageSave) {
    auto& status = GlobalState::savedSlot->Stage()->stageClearStatus;
    if (status.ContainsKey(stageId)) {
        const ClearStatus& old = status[stageId];
        ClearStatus next;
        next.isCleared = isCleared;
        next.clearCnt = clearCnt;
        // A stage never cleared has no time yet: its 0 is a placeholder, not a best.
        next.clearTime = old.isCleared ? std::min(old.clearTime, clearTime) : clearTime;
        // Stars never go down, and submissionStatus stays with the best run: after 3 stars, a
        // 2-star run keeps the old map, while another 3-star run replaces it.
        next.starCnt = std::max(old.starCnt, starCnt);
        if (starCnt < old.starCnt)
            next.submissionStatus = old.submissionStatus;
        else
            next.submissionStatus = std::move(submissionStatus);
        status.Set(stageId, next, isSkipStorageSave);
    } else {
        status.Add(stageId, ClearStatus{isCleared, clearTime, clearCnt, starCnt, std::move(submissionStatus)},
                   isSkipStorageSave);
    }
    if (isCleared) return SetRandomBattleSwordStage(stageId);
    // A result that is not a clear also cancels any pending battle sword.
    battleSwordStageId = -1;
    isBattleSwordComing = false;
    SaveData();
    return false;
}

// Chapter 1 rules the sword out; elsewhere a random draw decides. With a chance of 0.2, a draw of
// 0.15 brings it and 0.5 does not.
bool Stage::SetRandomBattleSwordStage(int clearedStageId) {
    auto& row = StageRow(clearedStageId);
    if (row.Chapter == 1) {
        isBattleSwordComing = false;
        battleSwordStageId = -1;
    } else {
        // Row 2 holds the chance for Normal, row 3 the one for other difficulties.
        int key = row.Difficulty == DifficultyEnumData::Normal ? 2 : 3;
        float p = data::RowAt(GlobalState::stageDefaultValueDatas, key, "StageDefaultValue").Value;
        float r = engine::Random::Range(0.0f, 1.0f);
        isBattleSwordComing = r <= p;
    }
    SaveData();
    return isBattleSwordComing;
}

// Changes memory only; a caller that needs it stored must write afterwards.
void Stage::ResetBattleSword() {
    battleSwordStageId = -1;
    isBattleSwordComing = false;
}

std::optional<Stage::ClearStatus> Stage::GetStageInfo(int stageId) const {
    if (!stageClearStatus.ContainsKey(stageId)) return std::nullopt;
    return stageClearStatus[stageId];
}

bool Stage::GetIsStageCleared(int stageId) const {
    auto s = GetStageInfo(stageId);
    return s && s->isCleared;
}

int Stage::GetStageClearCnt(int stageId) const {
    auto s = GetStageInfo(stageId);
    return s ? s->clearCnt : 0;
}

int Stage::GetBattleStageCnt() const {
    int n = 0;
    for (auto& [id, s] : stageClearStatus.Entries())
        if (IsBattle(id)) ++n;
    return n;
}

// Counts the unbroken run of cleared battle stages from the start: cleared, cleared, open, cleared
// gives 2.
int Stage::GetClearedBattleStageCnt() const {
    int n = 0;
    for (auto& [id, s] : stageClearStatus.Entries()) {
        if (!IsBattle(id)) continue;
        if (!s.isCleared) break;
        ++n;
    }
    return n;
}

// Runs through all entries, so gaps do not stop it: in cleared, cleared, open, cleared it picks
// the fourth. Nullopt when none is cleared.
std::optional<data::StageStageData> Stage::GetLastClearedStage() const {
    std::optional<data::StageStageData> last;
    for (const auto& entry : stageClearStatus.Entries())
        if (IsBattle(entry.first) && entry.second.isCleared) last = StageRow(entry.first);
    return last;
}

// Finds the battle row that follows the last cleared one, passing over other stage types. Nothing
// cleared gives the first table row; if the final battle row is the one last cleared, that same
// stage comes back.
std::optional<data::StageStageData> Stage::GetNextNormalStage() const {
    auto last = GetLastClearedStage();
    auto& rows = data::RowsOf(GlobalState::stageStageDatas, "StageStage");
    if (!last) return rows.empty() ? std::nullopt : std::optional(rows.front());
    bool found = false;
    for (auto& row : rows) {
        if (row.StageType != StageTypeEnumData::Battle) continue;
        if (found) return row;
        // Set after the test above, so the matching row itself is not returned, only the next
        // battle row.
        found = row.Difficulty == last->Difficulty && row.Chapter == last->Chapter &&
                row.StageNum == last->StageNum;
    }
    return found ? last : std::nullopt;
}

std::optional<data::StageChapterData> Stage::GetChapterData(DifficultyEnumData difficulty, int chapter) {
    for (auto& row : data::RowsOf(GlobalState::stageChapterDatas, "StageChapter"))
        if (row.Difficulty == difficulty && row.Chapter == chapter) return row;
    return std::nullopt;
}

std::optional<std::vector<int>> Stage::GetStageIDsInChapter(DifficultyEnumData difficulty,
                                                            int chapter) const {
    auto key = ChapterKey(difficulty, chapter);
    if (!stageIDsByDiffAndChpt.ContainsKey(key)) return std::nullopt;
    return stageIDsByDiffAndChpt[key];
}

static std::string Lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Counts the chapter keys that contain the difficulty's name, ignoring case, so no difficulty name
// may be part of another.
int Stage::GetChapterLength(DifficultyEnumData difficulty) const {
    auto name = Lower(data::EnumName(difficulty));
    int n = 0;
    for (auto& [key, ids] : stageIDsByDiffAndChpt.Entries())
        if (Lower(key).find(name) != std::string::npos) ++n;
    return n;
}

// Adds up battle stages only; an unknown chapter gives 0. Two battle stages with 3 and 2 stars
// give 5.
int Stage::GetStars(DifficultyEnumData difficulty, int chapter) const {
    auto ids = GetStageIDsInChapter(difficulty, chapter);
    if (!ids) return 0;
    int stars = 0;
    for (int id : *ids)
        if (IsBattle(id) && stageClearStatus.ContainsKey(id)) stars += stageClearStatus[id].starCnt;
    return stars;
}

void Stage::SaveData() {
    // Before loading ends or during a read, a write could replace the file with an incomplete
    // record.
    if (!GlobalState::isLoaded || LocalStorage::IsReading()) return;
    if (!GlobalState::savedSlot) engine::Fail("savedSlot클래스가 초기화 되지 않았음");
    LocalStorage::SaveText(GlobalState::savedSlot->Stage()->ToSaveText(), StorageType::Type::Stage,
                           GlobalState::currentSaveSlotId);
}

std::string Stage::ToJson() const {
    return json::To(*this).dump();
}

std::string Stage::ToSaveText() const {
    return json::SavedText(*this, LocalStorage::ObservablePaths(StorageType::Type::Stage));
}

std::shared_ptr<Stage> Stage::FromJson(const std::string& text) {
    LocalStorage::ReadingScope reading;
    auto tree = json::ojson::parse(text);
    auto record = std::make_shared<Stage>();
    json::From(tree, *record);
    // Both dictionaries are read from the tree separately, as lists of pairs; a missing key leaves
    // its dictionary empty.
    std::vector<std::pair<int, ClearStatus>> status;
    std::vector<std::pair<std::string, std::vector<int>>> chapters;
    if (tree.contains("stageClearStatus"))
        status = json::PairsFrom<int, ClearStatus>(tree["stageClearStatus"]);
    if (tree.contains("stageIDsByDiffAndChpt"))
        chapters = json::PairsFrom<std::string, std::vector<int>>(tree["stageIDsByDiffAndChpt"]);
    record->SetObservableData(status, chapters);
    return record;
}

std::shared_ptr<Stage> Stage::Load(int slotId) {
    return LocalStorage::LoadRecord(StorageType::Type::Stage, slotId, &FromJson);
}

} // namespace save
