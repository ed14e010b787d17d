/*
 * Runs a slot's daily missions: a reset opens a cycle with a fresh status map and empty counters,
 * progress calls add to the counters, and the checks compare them with ClearCnt in the
 * rewardsDaily table. Counters sit under a mission type and then a text key. SaveData writes the
 * record held by GlobalState::savedSlot, not the object it is called on, so a change reaches the
 * file only when made on that record.
 */
#include "save/RewardDaily.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"

#include <fmt/format.h>

namespace save {

using common::VexilUtil;
using data::GlobalState;
using data::RewardDailyTypeEnumData;

static int DefaultValue(int row) {
    return static_cast<int>(
        data::RowAt(GlobalState::rewardsDefaultValueData, row, "RewardsDefaultValue").Value);
}

// With no loaded record, status and counters go back to their defaults while the other fields keep
// their values.
void RewardDaily::SetData(const std::shared_ptr<RewardDaily>& loaded) {
    if (!loaded) {
        OnSetStatus(std::nullopt);
        OnClearedDailyMissionByType(std::nullopt);
        SaveData();
        return;
    }
    missionStartTime = loaded->missionStartTime;
    missionResetTime = loaded->missionResetTime;
    status = loaded->status;
    clearedDailyMissionByType = loaded->clearedDailyMissionByType;
    isGetRuby = loaded->isGetRuby;
    lastClearedStageIdWhenMissionReset = loaded->lastClearedStageIdWhenMissionReset;
    isFirstStart = loaded->isFirstStart;
}

// Passing nullopt builds the default map: row 0 of the defaults table gives the number of
// missions, and each starts neither displayed nor rewarded. A value of 3 takes rows 0, 1 and 2.
void RewardDaily::OnSetStatus(const std::optional<std::map<int, MissionStatus>>& paramStatus) {
    if (paramStatus) {
        status = paramStatus;
        return;
    }
    int n = DefaultValue(0);
    status = std::map<int, MissionStatus>();
    for (int i = 0; i < n; ++i) {
        auto& row = data::RowAt(GlobalState::rewardsDailyData, i, "RewardsDaily");
        (*status)[row.ID] = MissionStatus{row.ID, false, false};
    }
}

void RewardDaily::OnClearedDailyMissionByType(const std::optional<Counters>& param) {
    clearedDailyMissionByType = param ? *param : Counters();
}

void RewardDaily::SaveData() {
    // A write before loading is done or during a read could replace the stored record with a
    // half-filled one, so both cases return quietly.
    if (!GlobalState::isLoaded || save::LocalStorage::IsReading()) return;
    if (!GlobalState::savedSlot) engine::Fail("savedSlot클래스가 초기화 되지 않았음");
    save::LocalStorage::SaveData(GlobalState::savedSlot->RewardDaily()->ToJson(),
                                 save::StorageType::Type::RewardDaily, GlobalState::currentSaveSlotId);
}

// Strictly later: at exactly missionResetTime the old cycle still holds.
bool RewardDaily::OnNeedNewMissionGet(common::DateTime now) const {
    return now > missionResetTime;
}

// Drops the time of day, moves to the next midnight and adds the hours from defaults row 5. If
// that row holds 3, both 01:00 and 14:00 on day 10 give 03:00 on day 11.
common::DateTime RewardDaily::OnGetPreviewResetTime(common::DateTime t) const {
    return std::chrono::floor<std::chrono::days>(t) + std::chrono::days(1) +
           std::chrono::hours(DefaultValue(5));
}

common::DateTime RewardDaily::OnSetResetTime(common::DateTime t) {
    missionResetTime = OnGetPreviewResetTime(t);
    return missionResetTime;
}

// GlobalState::savedSlot must be set before the call, as the next stage is read through it.
// SaveData comes last so that its write carries the whole new state.
void RewardDaily::OnResetMission(common::DateTime timeNowUtc) {
    isFirstStart = false;
    missionStartTime = timeNowUtc;
    OnSetResetTime(timeNowUtc);
    OnSetStatus(std::nullopt);
    OnClearedDailyMissionByType(std::nullopt);
    isGetRuby = false;
    auto next = GlobalState::savedSlot->Stage()->GetNextNormalStage();
    lastClearedStageIdWhenMissionReset = next ? next->ID : -1;
    SaveData();
}

std::vector<RewardDaily::MissionStatus> RewardDaily::OnGetDailyMissionList() const {
    std::vector<MissionStatus> out;
    if (!status) return out;
    for (int p = 0; p < static_cast<int>(status->size()); ++p) {
        auto it = status->find(p);
        if (it != status->end()) out.push_back(it->second);
    }
    return out;
}

static bool NoParams(const data::RewardsDailyData& row) {
    return row.Params.empty() || (row.Params.size() == 1 && row.Params[0].empty());
}

static std::string JoinParams(const data::RewardsDailyData& row) {
    std::string s;
    for (size_t i = 0; i < row.Params.size(); ++i)
        s += (i ? "_" : "") + row.Params[i];
    return s;
}

int RewardDaily::OnGetMissionClearedCnt(const data::RewardsDailyData& row) const {
    auto& counters = GlobalState::savedSlot->RewardDaily()->clearedDailyMissionByType;
    int type = data::ToInt(row.RewardDailyType);
    if (!counters || !counters->count(row.RewardDailyType)) {
        VexilUtil::DebugLog(fmt::format("[{0}/{1}] 존재하지 않는 데이터임", row.ID, type));
        return 0;
    }
    // ChapterFirstStageClear is counted under the stage id noted at the last reset, a row without
    // parameters under "-1", and other rows under their parameters joined by "_", such as "3_7".
    std::string key = row.RewardDailyType == RewardDailyTypeEnumData::ChapterFirstStageClear
                          ? std::to_string(lastClearedStageIdWhenMissionReset)
                          : (NoParams(row) ? "-1" : JoinParams(row));
    VexilUtil::DebugLog(fmt::format("searchKey: {0}/{1}", type, key));
    auto& inner = counters->at(row.RewardDailyType);
    auto it = inner.find(key);
    if (it == inner.end()) {
        VexilUtil::DebugLog(fmt::format("[{0}/{1}/{2}] 존재하지 않는 데이터임", row.ID, type, key));
        return 0;
    }
    return it->second;
}

// A mission whose count has reached ClearCnt but whose reward is not taken is enough for true.
// With ClearCnt 3, a count of 3 qualifies and 2 does not.
bool RewardDaily::OnCheckDailyMissionUpdated(common::DateTime timeNowUtc) {
    if (status)
        for (const auto& entry : *status) {
            auto& row = data::RowAt(GlobalState::rewardsDailyData, entry.first, "RewardsDaily");
            if (!(row.ClearCnt > static_cast<float>(OnGetMissionClearedCnt(row))) &&
                !entry.second.isGetReward)
                return true;
        }
    return isFirstStart || OnNeedNewMissionGet(timeNowUtc);
}

int RewardDaily::OnSetDailyMissionProgress(RewardDailyTypeEnumData typeBig, const std::string& typeSmall,
                                           int addCnt, bool isCheckCompleted) {
    if (!clearedDailyMissionByType) return -1;
    // Indexing creates a missing type or key with a count of 0, so a first call with addCnt 2
    // leaves 2.
    auto& inner = (*clearedDailyMissionByType)[typeBig];
    inner[typeSmall] += addCnt;
    SaveData();
    VexilUtil::DebugLog(fmt::format("[OnSetDailyMissionProgress] [{0}]: {1}, {2}", data::EnumKey(typeBig),
                                    typeSmall, inner[typeSmall]));
    return isCheckCompleted ? OnCheckDailyMissionSuccessFromIndex(typeBig, typeSmall) : -1;
}

// Returns the first mission for this type and key whose ClearCnt is reached and which is not
// marked displayed, or -1. It does not set isDisplayed itself, so the same id can come back until
// that mark is set elsewhere.
int RewardDaily::OnCheckDailyMissionSuccessFromIndex(RewardDailyTypeEnumData typeBig,
                                                     const std::string& typeSmall) {
    if (!clearedDailyMissionByType) return -1;
    auto outer = clearedDailyMissionByType->find(typeBig);
    if (outer == clearedDailyMissionByType->end()) return -1;
    auto inner = outer->second.find(typeSmall);
    if (inner == outer->second.end()) return -1;
    int c = inner->second;
    int big = data::ToInt(typeBig);
    // The counter for ChapterFirstStageClear is keyed by a stage id, but its table rows are looked
    // up under "-1"; other types use typeSmall for both.
    std::string key =
        std::to_string(big) + "/" +
        (typeBig == RewardDailyTypeEnumData::ChapterFirstStageClear ? std::string("-1") : typeSmall);
    VexilUtil::DebugLog(fmt::format(
        "[OnCheckDailyMissionSuccessFromIndex] [{0}] dictKey(bigtype/smalltype): {1}, clearedCnt: {2}",
        data::EnumKey(typeBig), key, c));
    if (!GlobalState::indexedRewardsDaily) return -1;
    auto rows = GlobalState::indexedRewardsDaily->find(key);
    if (rows == GlobalState::indexedRewardsDaily->end()) return -1;
    for (auto& row : rows->second) {
        VexilUtil::DebugLog(
            fmt::format("--> [OnCheckDailyMissionSuccessFromIndex] MissionID={0}, 구글시트 ClearCnt: {1}",
                        row.ID, row.ClearCnt));
        if (row.ClearCnt > static_cast<float>(c)) continue;
        // Without a status map this iterator is only a placeholder; the !status test below comes
        // first so that it is never compared.
        auto s = status ? status->find(row.ID) : std::map<int, MissionStatus>::iterator();
        if (!status || s == status->end() || !s->second.isDisplayed) return row.ID;
    }
    return -1;
}

std::string RewardDaily::ToJson() const {
    return save::json::To(*this).dump();
}

std::shared_ptr<RewardDaily> RewardDaily::FromJson(const std::string& text) {
    save::LocalStorage::ReadingScope reading;
    auto record = std::make_shared<RewardDaily>();
    save::json::From(save::json::ojson::parse(text), *record);
    return record;
}

std::shared_ptr<RewardDaily> RewardDaily::Load(int slotId) {
    return save::LocalStorage::LoadRecord(save::StorageType::Type::RewardDaily, slotId, &FromJson);
}

} // namespace save
