/*
 * Holds per-stage results and per-chapter id lists in two containers tagged with the Stage kind,
 * which StorageType::SaveOwner maps to the static SaveData. The other members are plain values:
 * assigning one runs no code, so whoever changes it must also see to a save. Fields hands the
 * members to a visitor by name, and the battle sword stage id is the one value there that goes
 * through a setter.
 */
#pragma once
/// Stage: the slot's campaign progress: a clear status per stage, the stage ids of each chapter,
/// the stage chosen last and the state of the enemy raid.

#include "data/Rows.h"
#include "save/ObservableDictionary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {

class Stage {
public:
    struct ClearStatus {
        bool isCleared = false;
        float clearTime = 0;
        int clearCnt = 0;
        int starCnt = 0;
        std::map<int, bool> submissionStatus;
        // The visitor receives the quoted names, not the C++ identifiers, so a member can be
        // renamed without changing its saved name only while its string stays as it is.
        template <class V> void Fields(V& v) {
            v("isCleared", isCleared);
            v("clearTime", clearTime);
            v("clearCnt", clearCnt);
            v("starCnt", starCnt);
            v("submissionStatus", submissionStatus);
        }
    };

    ObservableDictionary<int, ClearStatus> stageClearStatus{StorageType::Type::Stage};
    ObservableDictionary<std::string, std::vector<int>> stageIDsByDiffAndChpt{StorageType::Type::Stage};
    int currentStageId = 0;
    int currentFireFightId = 0;
    bool isStageCleared = false;
    // Separate from isStageCleared: both are visited under their own names, which differ only in
    // the case of the first letter, so these names must be matched case-sensitively.
    bool IsStageCleared = false;
    bool isBattleSwordComing = false;

    int BattleSwordStageId() const { return battleSwordStageId; }
    void SetBattleSwordStageId(int value);

    void SetObservableData(const std::vector<std::pair<int, ClearStatus>>& status,
                           const std::vector<std::pair<std::string, std::vector<int>>>& chapters);
    void SetData(const std::shared_ptr<Stage>& loaded);
    bool SetStageCleared(int stageId, bool isCleared, int clearCnt, float clearTime, int starCnt,
                         std::map<int, bool> submissionStatus, bool isSkipStorageSave);
    bool SetRandomBattleSwordStage(int clearedStageId);
    void ResetBattleSword();

    // Counts entries, not clears: an entry whose isCleared is false counts too, so three entries
    // with one cleared stage give 3.
    int GetStageCnt() const { return static_cast<int>(stageClearStatus.Count()); }
    // The status is returned by value, so editing the result leaves the stored entry as it was.
    std::optional<ClearStatus> GetStageInfo(int stageId) const;
    std::optional<ClearStatus> GetBattleStageClearStatus(int stageId) const { return GetStageInfo(stageId); }
    bool GetIsStageCleared(int stageId) const;
    int GetStageClearCnt(int stageId) const;
    int GetBattleStageCnt() const;
    int GetClearedBattleStageCnt() const;
    std::optional<data::StageStageData> GetLastClearedStage() const;
    std::optional<data::StageStageData> GetNextNormalStage() const;
    static std::optional<data::StageChapterData> GetChapterData(data::DifficultyEnumData difficulty,
                                                                int chapter);
    std::optional<std::vector<int>> GetStageIDsInChapter(data::DifficultyEnumData difficulty,
                                                         int chapter) const;
    int GetChapterLength(data::DifficultyEnumData difficulty) const;
    /// Stars of the chapter's battle stages; 0 for a chapter the record does not know.
    int GetStars(data::DifficultyEnumData difficulty, int chapter) const;

    static std::string ChapterKey(data::DifficultyEnumData difficulty, int chapter);
    static void SaveData();

    template <class V> void Fields(V& v) {
        v("stageClearStatus", stageClearStatus);
        v("stageIDsByDiffAndChpt", stageIDsByDiffAndChpt);
        v("currentStageId", currentStageId);
        v("currentFireFightId", currentFireFightId);
        v("isStageCleared", isStageCleared);
        v("IsStageCleared", IsStageCleared);
        v("isBattleSwordComing", isBattleSwordComing);
        // Passed as a getter and setter pair, so a visitor that assigns the id runs
        // SetBattleSwordStageId instead of writing the member. Both lambdas capture this and must
        // not outlive the record.
        v.Property(
            "BattleSwordStageId", [this] { return battleSwordStageId; },
            [this](int x) { SetBattleSwordStageId(x); });
    }
    std::string ToJson() const;
    /// The text of its save file (the JSON in the file's layout), built in one pass.
    std::string ToSaveText() const;
    static std::shared_ptr<Stage> FromJson(const std::string& text);
    static std::shared_ptr<Stage> Load(int slotId);

private:
    int battleSwordStageId = -1;
};

} // namespace save
