/*
 * Carries out the developer panel's actions on the records of the game in play: currencies, item
 * counts, cleared stages and daily missions, along with checks of time handling. The Get methods
 * mostly copy live records into the panel's fields or the log, while the Change and Set methods
 * write the panel's values back, so a field can be out of date until its Get runs again. Slot
 * records are reached through the Playing helpers, which fail when no slot is loaded. One instance
 * lives on across scene loads, and a later copy removes itself.
 */
#include "devtools/DevDataCheatManager.h"

#include "common/DateTime.h"
#include "common/VexilUtil.h"
#include "data/EnumInfo.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "economy/RewardDailyManager.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"
#include "save/UserStatus.h"
#include "shell/loading/AppUpdateManager.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <regex>

namespace devtools {

using common::VexilUtil;
using data::GlobalState;

namespace {

// Hands out a reference into the global slot, not a copy, so changes take effect at once. Fetch it
// anew in each action instead of storing it, since the slot behind it can be replaced.
save::Inventory& PlayingInventory() {
    if (!GlobalState::savedSlot) engine::Fail("no save slot is in play");
    return *GlobalState::savedSlot->Inventory();
}

save::Stage& PlayingStage() {
    if (!GlobalState::savedSlot) engine::Fail("no save slot is in play");
    return *GlobalState::savedSlot->Stage();
}

save::RewardDaily& PlayingDaily() {
    if (!GlobalState::savedSlot) engine::Fail("no save slot is in play");
    return *GlobalState::savedSlot->RewardDaily();
}

// "12/5" as an item id and a quantity; anything else is refused before a record changes.
std::pair<int, int> IdAndQty(const std::string& text) {
    // The whole text must match, with blanks allowed around both numbers. Signs are accepted, so
    // "12/-5" yields item 12 and quantity -5.
    static const std::regex pair(R"(\s*(-?\d+)\s*/\s*(-?\d+)\s*)");
    std::smatch m;
    if (!std::regex_match(text, m, pair))
        engine::Fail("\"{}\" is not an item id and a quantity (id/qty)", text);
    // Digits that do not fit an int make stoi throw std::out_of_range, still before the caller has
    // changed a record.
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// The panel's time text in UTC: a full date and time, or a time of today.
common::DateTime ParseTime(const std::string& text) {
    // Full forms are tried first, because the fallback below puts a date in front of whatever text
    // is left.
    if (auto t = common::ParseIso(text)) return *t;
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy/MM/dd HH:mm:ss"})
        if (auto t = common::ParsePattern(text, pattern)) return *t;
    // Today is taken in UTC, as the result is. "08:30" is joined to that date and matched by the
    // second pattern, the one without seconds.
    std::string today = common::FormatPattern(common::NowUtc(), "yyyy-MM-dd");
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"})
        if (auto t = common::ParsePattern(fmt::format("{} {}", today, text), pattern)) return *t;
    engine::Fail("\"{}\" is not a date and time", text);
}

// Changes one stage with the same fixed arguments for both callers, which call Stage::SaveData
// once after their loops.
void SetCleared(save::Stage& stage, int stageId, bool cleared) {
    stage.SetStageCleared(stageId, cleared, 1, 0, 0, {}, true);
}

std::string Stamp(common::DateTime t) {
    return common::FormatPattern(t, "yyyy-MM-dd HH:mm:ss");
}

} // namespace

// Declares what the inspector can show, edit and run. Operations take their input from the fields,
// so timeStr, itemIdAndQty or rewardItems must be filled in before running one that parses it.
void DevDataCheatManager::Describe(engine::Type<DevDataCheatManager>& type) {
    type.Field("devType0", &DevDataCheatManager::devType0);
    type.Field("appUpdate", &DevDataCheatManager::appUpdate);
    type.Field("timeStr", &DevDataCheatManager::timeStr);
    type.Field("dailyMission", &DevDataCheatManager::dailyMission);
    type.Field("changeGold_GoldCnt", &DevDataCheatManager::changeGold_GoldCnt);
    type.Field("changeRuby_rubyCnt", &DevDataCheatManager::changeRuby_rubyCnt);
    type.Field("changeGold_medalCnt", &DevDataCheatManager::changeGold_medalCnt);
    type.Field("changeAd_adCnt", &DevDataCheatManager::changeAd_adCnt);
    type.Field("rewardItems", &DevDataCheatManager::rewardItems);
    type.Field("itemIdAndQty", &DevDataCheatManager::itemIdAndQty);
    type.Field("changeBattleStageCleared", &DevDataCheatManager::changeBattleStageCleared);
    type.Field("lastClearedStage", &DevDataCheatManager::lastClearedStage);
    type.Field("stageClearedCnt2", &DevDataCheatManager::stageClearedCnt2);
    type.Field("goBackScene", &DevDataCheatManager::goBackScene);
    type.Field("isChangedClear", &DevDataCheatManager::isChangedClear);
    using D = DevDataCheatManager;
    type.Operation("GetGoldCnt", &D::GetGoldCnt);
    type.Operation("GetRubyCnt", &D::GetRubyCnt);
    type.Operation("GetMedalCnt", &D::GetMedalCnt);
    type.Operation("GetAdCoinCnt", &D::GetAdCoinCnt);
    type.Operation("GetBattleStageCleared", &D::GetBattleStageCleared);
    type.Operation("ChangeGoldCnt", &D::ChangeGoldCnt);
    type.Operation("ChangeRubyCnt", &D::ChangeRubyCnt);
    type.Operation("ChangeMedalCnt", &D::ChangeMedalCnt);
    type.Operation("ChangeAdCoin", &D::ChangeAdCoin);
    type.Operation("TempPlusAdCoin", &D::TempPlusAdCoin);
    type.Operation("TempMinusAdCoin", &D::TempMinusAdCoin);
    type.Operation("ChangeBattleStageCleared", &D::ChangeBattleStageCleared);
    type.Operation("ChangeBattleStageCleared2", &D::ChangeBattleStageCleared2);
    type.Operation("SetItemQty", &D::SetItemQty);
    type.Operation("GetItemQty", &D::GetItemQty);
    type.Operation("GetItemsQty", &D::GetItemsQty);
    type.Operation("GetItem", &D::GetItem);
    type.Operation("GoBackScene", &D::GoBackScene);
    type.Operation("RemoteConfigFetch", &D::RemoteConfigFetch);
    type.Operation("CheckWorldTime", &D::CheckWorldTime);
    type.Operation("ResetDailyMissionCompletedUI", &D::ResetDailyMissionCompletedUI);
    type.Operation("OpenDailyMissionCompletedUI", &D::OpenDailyMissionCompletedUI);
    type.Operation("OpenDailyMissionModal", &D::OpenDailyMissionModal);
    type.Operation("OnOneDayBeforeMissionStartTime", &D::OnOneDayBeforeMissionStartTime);
    type.Operation("OnSetMissionStartTime", &D::OnSetMissionStartTime);
    type.Operation("OnSetMissionResetTime", &D::OnSetMissionResetTime);
    type.Operation("OnGetMissionTime", &D::OnGetMissionTime);
    type.Operation("CheckDailyMissionUpdate", &D::CheckDailyMissionUpdate);
    type.Operation("TempOO", &D::TempOO);
}

void DevDataCheatManager::Awake() {
    // A scene that holds its own panel creates a second one while the first is still alive. The
    // newcomer marks itself before asking to be destroyed, so that its Start and OnDestroy leave
    // the shared state alone.
    if (instance && instance.Get() != this) {
        isCopy_ = true;
        engine::World::Get().Destroy(object());
        return;
    }
    instance = this;
    // Without this the panel would go with its scene, and instance would be cleared in OnDestroy.
    engine::World::Get().KeepAcrossLoads(object());
}

void DevDataCheatManager::OnDestroy() {
    // Only the registered panel clears the pointer; a copy being destroyed must not unregister the
    // one that stays.
    if (!isCopy_ && instance.Get() == this) instance = nullptr;
}

// Fills the fields from the live records, so that an unedited Change action writes back what was
// there. It needs a slot in play, since the first Get fails without one.
void DevDataCheatManager::Start() {
    if (isCopy_) return;
    GetGoldCnt();
    GetRubyCnt();
    GetMedalCnt();
    GetAdCoinCnt();
    GetBattleStageCleared();
}

void DevDataCheatManager::GetGoldCnt() {
    changeGold_GoldCnt = PlayingInventory().wallet.GoldCnt();
}
void DevDataCheatManager::GetRubyCnt() {
    // Rubies belong to the user record, not to the slot's wallet. Without that record the field
    // just keeps its value, whereas ChangeRubyCnt fails.
    if (GlobalState::userStatus) changeRuby_rubyCnt = GlobalState::userStatus->RubyCnt();
}
void DevDataCheatManager::GetMedalCnt() {
    changeGold_medalCnt = PlayingInventory().wallet.MedalCnt();
}
void DevDataCheatManager::GetAdCoinCnt() {
    changeAd_adCnt = PlayingInventory().wallet.AdCnt();
}

void DevDataCheatManager::GetBattleStageCleared() {
    auto& stage = PlayingStage();
    int count = stage.GetClearedBattleStageCnt();
    VexilUtil::DebugLog(fmt::format("cleared battle cnt: {}", count));
    // This is also the field ChangeBattleStageCleared takes its target from, so running this Get
    // overwrites a number typed there but not yet applied.
    changeBattleStageCleared = count;
    // With nothing cleared yet, the text takes the Normal difficulty and -1 for both chapter and
    // stage.
    if (auto last = stage.GetLastClearedStage())
        lastClearedStage =
            fmt::format("{}/{}/{}", data::EnumName(last->Difficulty), last->Chapter, last->StageNum);
    else
        lastClearedStage = fmt::format("{}/-1/-1", data::EnumName(data::DifficultyEnumData::Normal));
}

void DevDataCheatManager::ChangeGoldCnt() {
    PlayingInventory().wallet.SetGoldCnt(changeGold_GoldCnt);
}
void DevDataCheatManager::ChangeRubyCnt() {
    if (!GlobalState::userStatus) engine::Fail("no player record is loaded");
    // The count is narrowed to 32 bits, so a value above 2147483647 would wrap round.
    GlobalState::userStatus->SetRubyCnt(static_cast<int>(static_cast<std::int32_t>(changeRuby_rubyCnt)));
}
void DevDataCheatManager::ChangeMedalCnt() {
    PlayingInventory().wallet.SetMedalCnt(changeGold_medalCnt);
}
void DevDataCheatManager::ChangeAdCoin() {
    PlayingInventory().wallet.SetAdCnt(changeAd_adCnt);
}
void DevDataCheatManager::TempPlusAdCoin() {
    auto& wallet = PlayingInventory().wallet;
    // Works from the live count, not from changeAd_adCnt, so the panel shows the old number until
    // GetAdCoinCnt runs.
    wallet.SetAdCnt(wallet.AdCnt() + 1);
}
void DevDataCheatManager::TempMinusAdCoin() {
    auto& wallet = PlayingInventory().wallet;
    wallet.SetAdCnt(wallet.AdCnt() - 1);
}

// Makes the first so many battle stages cleared and takes the mark off the cleared ones that
// follow. With battles at 0, 2, 3 and 4, the first three of them cleared, and a target of 1, stage
// 0 is set, 2 and 3 are unset, and the loop ends at 4.
void DevDataCheatManager::ChangeBattleStageCleared() {
    auto& stage = PlayingStage();
    int wanted = changeBattleStageCleared;
    // The limit counts battle stages only, and a larger target is refused before any stage
    // changes.
    if (wanted > stage.GetBattleStageCnt()) {
        VexilUtil::DebugLogError(
            fmt::format("구글시트의 배틀 스테이지 데이터 개수를 넘겼습니다. battleStageCnt: {}",
                        stage.GetBattleStageCnt()));
        return;
    }
    VexilUtil::DebugLog(fmt::format("[BEFORE] stageClearedCnt: {}", wanted));
    int remaining = wanted;
    for (int id = 0; id < stage.GetStageCnt(); ++id) {
        // The stage id doubles as the row index, so ids run from 0 without gaps.
        const auto& row = data::RowAt(GlobalState::stageStageDatas, id, "StageStage");
        if (row.StageType != data::StageTypeEnumData::Battle) {
            VexilUtil::DebugLogWarning(
                fmt::format("[LOOP] i: {}, 전투가 아닌 스테이지: {}", id, data::EnumName(row.StageType)));
            // Other kinds of stage neither use up the target nor lose their mark.
            continue;
        }
        if (remaining > 0) {
            SetCleared(stage, id, true);
            --remaining;
        } else if (!stage.GetIsStageCleared(id)) {
            // Cleared battles are taken to form one unbroken run from the start, so the first
            // uncleared one past the target ends the work.
            break;
        } else {
            SetCleared(stage, id, false);
        }
    }
    // Saved once after the whole loop; the Get that follows brings the panel's count and last
    // stage into line with the result.
    save::Stage::SaveData();
    GetBattleStageCleared();
}

// Counts table rows, not battles, and only ever adds marks. With 3 entered and a row 1 that is no
// battle, stages 0 and 2 are cleared, where ChangeBattleStageCleared would go on to a third
// battle. Zero does nothing at all.
void DevDataCheatManager::ChangeBattleStageCleared2() {
    if (stageClearedCnt2 == 0) return;
    int rows = GlobalState::stageStageDatas ? static_cast<int>(GlobalState::stageStageDatas->size()) : 0;
    // The cut is written back to the panel, so the field then shows the number of rows used.
    if (stageClearedCnt2 > rows) stageClearedCnt2 = rows;
    auto& stage = PlayingStage();
    for (int id = 0; id < stageClearedCnt2; ++id) {
        const auto& row = data::RowAt(GlobalState::stageStageDatas, id, "StageStage");
        if (row.StageType != data::StageTypeEnumData::Battle) {
            VexilUtil::DebugLogWarning(
                fmt::format("[LOOP] i: {}, 전투가 아닌 스테이지: {}", id, data::EnumName(row.StageType)));
            continue;
        }
        SetCleared(stage, id, true);
    }
    save::Stage::SaveData();
}

void DevDataCheatManager::SetItemQty() {
    auto [id, qty] = IdAndQty(itemIdAndQty);
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    // Called only for its check: the calls to save::Inventory below are static and take no slot,
    // so a missing one is caught here.
    PlayingInventory();
    int before = GetItemQty(itemIdAndQty);
    VexilUtil::DebugLog(fmt::format("[SetItemQty][비포] {}(ID={}) qty={}", item.Key, id, before));
    int exchanged = save::Inventory::SetItemQty(item.Type, id, qty, false);
    // This figure is worked out for the log, not read back from the inventory. With 3 before and a
    // quantity of 5 it reads 8, or 99 when exchanged is zero or more.
    int after = exchanged >= 0 ? 99 : before + qty;
    VexilUtil::DebugLog(
        fmt::format("[SetItemQty][애프터] {}(ID={}) qty={} exchanged={}", item.Key, id, after, exchanged));
}

// Only the id is used, but the text must still have both halves: "12/0" asks for item 12, while
// "12" alone is refused.
int DevDataCheatManager::GetItemQty(const std::string& pair) {
    int id = IdAndQty(pair).first;
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    PlayingInventory();
    auto* counts = save::Inventory::CountsFor(item.Type);
    // An item type without a count table and an item not yet in it both read as 0; the entry is
    // looked up only once it is known to exist.
    int qty = counts && counts->ContainsKey(id) ? (*counts)[id] : 0;
    VexilUtil::DebugLog(fmt::format("[GetItemQty] {}(ID={}) qty={}", item.Key, id, qty));
    return qty;
}

void DevDataCheatManager::GetItemsQty() {
    size_t start = 0;
    // The bound includes the end of the text, so an empty last part is still looked at.
    // "12/1,15/1" logs two items, whereas "12/1," logs item 12 and then fails on the empty part.
    while (start <= rewardItems.size()) {
        size_t comma = rewardItems.find(',', start);
        std::string part =
            rewardItems.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        GetItemQty(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void DevDataCheatManager::GoBackScene() {
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPopHistory();
}

void DevDataCheatManager::RemoteConfigFetch() {
    if (shell::AppUpdateManager::instance) shell::AppUpdateManager::instance->FetchConfig();
}

void DevDataCheatManager::CheckWorldTime() {
    VexilUtil::DebugLog("getting real datetime...");
    std::string base = platform::Services::Get().Settings().worldTimeUrl;
    if (base.empty()) {
        VexilUtil::DebugLog("Error: no world-time service is set (worldTimeUrl)");
        return;
    }
    // Trailing slashes are cut so that the joined path has exactly one.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    // The answer comes to a callback that captures nothing, so it does not depend on this panel
    // still existing by then.
    platform::HttpClient::Get().GetAsync(base + "/api/ip", [](platform::HttpResponse answer) {
        if (answer.connectionError || answer.ProtocolError()) {
            VexilUtil::DebugLog(
                "Error: " + (answer.error.empty() ? fmt::format("HTTP {}", answer.status) : answer.error));
            return;
        }
        TimeData data;
        // Parsing with exceptions off turns a malformed body into a value that is no object. The
        // datetime then stays empty, and the pattern check below reports it.
        auto json = nlohmann::json::parse(answer.body, nullptr, false);
        if (json.is_object()) {
            if (json.contains("datetime") && json["datetime"].is_string()) data.datetime = json["datetime"];
            // The dump turns a number or any other JSON value into text, so the field's type does
            // not matter.
            if (json.contains("unixtime")) data.unixtime = json["unixtime"].dump();
        }
        // The matches point into data.datetime, which must stay unchanged until both have been
        // read.
        std::smatch date, time;
        static const std::regex datePattern(R"(^\d{4}-\d{2}-\d{2})"), timePattern(R"(\d{2}:\d{2}:\d{2})");
        if (!std::regex_search(data.datetime, date, datePattern) ||
            !std::regex_search(data.datetime, time, timePattern)) {
            VexilUtil::DebugLog("Error: the answer holds no date and time: " + answer.body.substr(0, 200));
            return;
        }
        // Only the date and the first hh:mm:ss are used; a fraction or an offset after them is
        // left out, so the time logged is the one written in the answer.
        auto at = common::ParsePattern(date.str() + " " + time.str(), "yyyy-MM-dd HH:mm:ss");
        VexilUtil::DebugLog(
            fmt::format("Success: {} / unixTime: {}", at ? Stamp(*at) : std::string("?"), data.unixtime));
    });
}

// Gives the first missions a fresh status. The number comes from the first row of the defaults
// table and is capped by the mission rows: a value of 5 with three rows resets three.
void DevDataCheatManager::ResetDailyMissionCompletedUI() {
    auto& daily = PlayingDaily();
    int n = 0;
    if (data::HasRows(GlobalState::rewardsDefaultValueData))
        n = static_cast<int>(
            data::RowAt(GlobalState::rewardsDefaultValueData, 0, "RewardsDefaultValue").Value);
    std::map<int, save::RewardDaily::MissionStatus> status;
    for (int i = 0; i < n && GlobalState::rewardsDailyData &&
                    i < static_cast<int>(GlobalState::rewardsDailyData->size());
         ++i) {
        save::RewardDaily::MissionStatus fresh;
        // The map is keyed by row index, while the status carries the ID from the row; the two
        // need not be equal.
        fresh.ID = data::RowAt(GlobalState::rewardsDailyData, i, "RewardsDaily").ID;
        status[i] = fresh;
    }
    // The whole map is replaced, so old entries past the limit disappear too.
    daily.status = std::move(status);
}

void DevDataCheatManager::OpenDailyMissionCompletedUI() {
    // The field is a count: 3 gives the ids 0, 1 and 2. A negative number is raised to 0 first,
    // since converted to an unsigned size it would become enormous.
    std::vector<int> ids(static_cast<std::size_t>(std::max(dailyMission, 0)));
    std::iota(ids.begin(), ids.end(), 0);
    economy::RewardDailyManager::OnRenderDailyMissionChecker(ids);
}

void DevDataCheatManager::OpenDailyMissionModal() {
    if (auto* modal = engine::World::Get().Find("ModalGrp/dailyMission")) modal->SetActive(true);
}

void DevDataCheatManager::OnOneDayBeforeMissionStartTime() {
    auto& daily = PlayingDaily();
    // Each run moves the start a further 24 hours back, so two runs make it 48.
    daily.missionStartTime -= std::chrono::days(1);
}

void DevDataCheatManager::OnSetMissionStartTime() {
    // Text that is no time fails inside ParseTime, before the assignment, so the old start time
    // stays.
    PlayingDaily().missionStartTime = ParseTime(timeStr);
}

void DevDataCheatManager::OnSetMissionResetTime() {
    PlayingDaily().missionResetTime = ParseTime(timeStr);
}

void DevDataCheatManager::OnGetMissionTime() {
    auto& daily = PlayingDaily();
    VexilUtil::DebugLog(fmt::format("missionResetTime: {}", Stamp(daily.missionResetTime)));
    VexilUtil::DebugLog(fmt::format("missionStartTime: {}", Stamp(daily.missionStartTime)));
}

void DevDataCheatManager::CheckDailyMissionUpdate() {
    // Runs the record's own update check against the current UTC time, so edited mission times can
    // be tried out here.
    bool updated = PlayingDaily().OnCheckDailyMissionUpdated(common::NowUtc());
    VexilUtil::DebugLog(fmt::format("일일미션 내용 업데이트됨? {}", updated));
}

// Logs how times are split, compared and converted; it changes no records.
void DevDataCheatManager::TempOO() {
    using namespace std::chrono;
    auto line = [](const char* head, common::DateTime t) {
        // Rounding down to the day, not towards zero, keeps the time of day positive even for
        // times before 1970.
        auto day = floor<days>(t);
        year_month_day ymd{day};
        hh_mm_ss hms{t - day};
        VexilUtil::DebugLog(fmt::format("[{}] {} {} {} {}:{} ({})", head, static_cast<int>(ymd.year()),
                                        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                        hms.hours().count(), hms.minutes().count(), Stamp(t)));
    };
    common::DateTime now = common::NowUtc();
    common::DateTime made = sys_days{year{2022} / December / 22};
    line("utc", now);
    line("slotMadeTime", made);
    hh_mm_ss again{now - floor<days>(now)};
    VexilUtil::DebugLog(fmt::format("[utc]ToUniversal Again {}:{} ({})", again.hours().count(),
                                    again.minutes().count(), Stamp(now)));
    // Hours and minutes are remainders, not totals: a difference of 90061 seconds is logged with
    // Hour 1 and Min 1, the full day showing only in the seconds.
    auto diff = now - made;
    VexilUtil::DebugLog(fmt::format("TimeDiff(timeSpan): {}s // Hour: {} / Min: {}", diff.count(),
                                    duration_cast<hours>(diff).count() % 24,
                                    duration_cast<minutes>(diff).count() % 60));
    // A failure is caught here, unlike in the mission setters, so that unusable text in timeStr
    // costs one line and the rest is still logged.
    try {
        common::DateTime parsed = ParseTime(timeStr);
        VexilUtil::DebugLog(fmt::format("[[fromAPI]] fromAPILocal: {} / fromAPIUtc: {}",
                                        Stamp(common::ToLocal(parsed)), Stamp(parsed)));
    } catch (const engine::Error& e) {
        VexilUtil::DebugLog(fmt::format("[[fromAPI]] {}", e.what()));
    }
    common::DateTime min = common::MinDateTime();
    common::DateTime max = sys_days{year{9999} / December / 31} + hours(23) + minutes(59) + seconds(59);
    VexilUtil::DebugLog(fmt::format("MinValue: {} / MaxValue: {}", Stamp(min), Stamp(max)));
    // Days is whole and TotalDays keeps the fraction: 36 hours would read Days=1, TotalDays=1.50
    // and Hours=12.
    auto since = now - min;
    VexilUtil::DebugLog(
        fmt::format("MinValue와 Now의 차이: Days={} / TotalDays={:.2f} / Hours={} / Minutes={}",
                    duration_cast<days>(since).count(), duration<double, days::period>(since).count(),
                    duration_cast<hours>(since).count() % 24, duration_cast<minutes>(since).count() % 60));
    VexilUtil::DebugLog(fmt::format("Empty DateTime: {}", Stamp(min)));
}

} // namespace devtools
