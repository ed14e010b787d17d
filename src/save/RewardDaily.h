/*
 * Declares the record as plain public fields, which Fields hands to the JSON reader and writer.
 * Status is keyed by mission id, counters by mission type and then by a text key. Both are
 * optional, and unset differs from empty: progress calls do nothing while the counters are unset,
 * but add new entries when they are empty.
 */
#pragma once
/// RewardDaily: the slot's daily-mission cycle: which missions, when the cycle ends, the
/// progress counters and which rewards were taken.

#include "common/DateTime.h"
#include "data/Rows.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {

class RewardDaily {
public:
    // isDisplayed keeps a finished mission from being reported again; isGetReward keeps it from
    // counting as a reward still to take.
    struct MissionStatus {
        int ID = 0;
        bool isDisplayed = false;
        bool isGetReward = false;
        template <class V> void Fields(V& v) {
            v("ID", ID);
            v("isDisplayed", isDisplayed);
            v("isGetReward", isGetReward);
        }
    };
    using Counters = std::map<data::RewardDailyTypeEnumData, std::map<std::string, int>>;

    // Stays true until the first OnResetMission, and makes OnCheckDailyMissionUpdated answer true.
    bool isFirstStart = true;
    common::DateTime missionResetTime{};
    common::DateTime missionStartTime{};
    std::optional<std::map<int, MissionStatus>> status;
    bool isGetRuby = false;
    // Set at a reset to the id of the stage that is next to play then, or -1 if there is none.
    int lastClearedStageIdWhenMissionReset = -1;
    std::optional<Counters> clearedDailyMissionByType;

    void SetData(const std::shared_ptr<RewardDaily>& loaded);
    void OnSetStatus(const std::optional<std::map<int, MissionStatus>>& paramStatus);
    void OnClearedDailyMissionByType(const std::optional<Counters>& param);
    /// Writes the current slot's record while a slot is loaded.
    void SaveData();
    bool OnCheckDailyMissionUpdated(common::DateTime timeNowUtc);
    bool OnNeedNewMissionGet(common::DateTime timeUtcNow) const;
    // The argument is the moment to count from; the new deadline is computed from it and returned.
    common::DateTime OnSetResetTime(common::DateTime newResetTime);
    common::DateTime OnGetPreviewResetTime(common::DateTime newResetTime) const;
    void OnResetMission(common::DateTime timeNowUtc);
    std::vector<MissionStatus> OnGetDailyMissionList() const;
    int OnGetMissionClearedCnt(const data::RewardsDailyData& sheetData) const;
    int OnSetDailyMissionProgress(data::RewardDailyTypeEnumData typeBig, const std::string& typeSmall,
                                  int addCnt, bool isCheckCompleted);
    int OnCheckDailyMissionSuccessFromIndex(data::RewardDailyTypeEnumData typeBig,
                                            const std::string& typeSmall);

    // These strings name the fields in the saved text, so renaming one would cut it off from
    // existing records.
    template <class V> void Fields(V& v) {
        v("isFirstStart", isFirstStart);
        v("missionResetTime", missionResetTime);
        v("missionStartTime", missionStartTime);
        v("status", status);
        v("isGetRuby", isGetRuby);
        v("lastClearedStageIdWhenMissionReset", lastClearedStageIdWhenMissionReset);
        v("clearedDailyMissionByType", clearedDailyMissionByType);
    }
    std::string ToJson() const;
    static std::shared_ptr<RewardDaily> FromJson(const std::string& text);
    static std::shared_ptr<RewardDaily> Load(int slotId);
};

} // namespace save
