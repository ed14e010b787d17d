/*
 * Turns game events into daily mission progress and announces completed missions. Each feeder adds
 * to the current slot's record and receives a mission ID or -1; the IDs are filtered, marked as
 * displayed and saved, and a banner shows how many there were. Feeders that return an ID take a
 * flag to suppress their own notice, so a caller can merge several results into one. The feeders
 * are static and work without an instance, which is needed only to draw the banner.
 */
#include "economy/RewardDailyManager.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "economy/RewardDailyCheckerManager.h"
#include "shell/modals/ModalManager.h"
#include "save/SavedSlot.h"

#include <fmt/format.h>

namespace economy {

using data::GlobalState;
using T = data::RewardDailyTypeEnumData;

namespace {

// The record being counted, or none before a slot's first cycle.
save::RewardDaily* Active() {
    if (!GlobalState::savedSlot) return nullptr;
    auto* r = GlobalState::savedSlot->RewardDaily().get();
    return r->isFirstStart ? nullptr : r;
}

// Takes its own copy, so the -1 entries can be erased freely: {4, -1, 7} becomes {4, 7}, and a
// list of only -1 shows nothing.
void Notice(std::vector<int> ids) {
    std::erase(ids, -1);
    if (!ids.empty()) RewardDailyManager::OnRenderDailyMissionChecker(ids);
}

} // namespace

void RewardDailyManager::Awake() {
    // Only the object that wins the claim is kept across scene loads; a duplicate stops here.
    if (!engine::ClaimInstance(instance, this)) return;
    engine::World::Get().KeepAcrossLoads(object());
}
void RewardDailyManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void RewardDailyManager::ClearStage(int clearedStageId) {
    auto* r = Active();
    if (!r) return;
    std::vector<int> ids;
    // The bool argument selects the other overload; an int here would call this function again.
    // Passing false holds back the separate notices, so all results reach the single Notice below.
    ids.push_back(ClearStage(false));
    // Counts the same clear under the stage's own ID, besides the "-1" key that stands for no
    // particular stage.
    ids.push_back(r->OnSetDailyMissionProgress(T::NormalStageClear, std::to_string(clearedStageId), 1, true));
    ids.push_back(ClearFirstStageOfChpt(clearedStageId, false));
    ids.push_back(ClearBossStage(clearedStageId, false));
    Notice(ids);
}

int RewardDailyManager::ClearStage(bool isUICheck) {
    auto* r = Active();
    if (!r) return -1;
    int id = r->OnSetDailyMissionProgress(T::NormalStageClear, "-1", 1, true);
    if (isUICheck) Notice({id});
    return id;
}

int RewardDailyManager::ClearFirstStageOfChpt(int clearedStageId, bool isUICheck) {
    auto* r = Active();
    // Only the stage whose ID equals the one stored in the record counts.
    if (!r || clearedStageId != r->lastClearedStageIdWhenMissionReset) return -1;
    int id = r->OnSetDailyMissionProgress(T::ChapterFirstStageClear, std::to_string(clearedStageId), 1, true);
    if (isUICheck) Notice({id});
    return id;
}

int RewardDailyManager::ClearBossStage(int stageId, bool isUICheck) {
    if (!GlobalState::savedSlot) return -1;
    auto* r = GlobalState::savedSlot->RewardDaily().get();
    // A BossID of -1 means the stage has no boss, so nothing is counted.
    if (data::RowAt(GlobalState::stageStageDatas, stageId, "StageStage").BossID == -1) return -1;
    int id = r->OnSetDailyMissionProgress(T::BossStageClear, "-1", 1, true);
    if (isUICheck) Notice({id});
    return id;
}

void RewardDailyManager::ViewAd() {
    if (auto* r = Active()) Notice({r->OnSetDailyMissionProgress(T::WatchAd, "-1", 1, true)});
}

int RewardDailyManager::SpendADCoin(int useCnt, bool isUICheck) {
    auto* r = Active();
    if (!r) return -1;
    // The amount is the number of coins, so spending 3 in one call adds 3.
    int id = r->OnSetDailyMissionProgress(T::SpendAdCoin, "-1", useCnt, true);
    if (isUICheck) Notice({id});
    return id;
}

void RewardDailyManager::CallAllyADUnit() {
    auto* r = Active();
    if (!r) return;
    // One call counts as both a coin spent and an airborne call; the coin's own notice is held
    // back so that both share one banner.
    int a = SpendADCoin(1, false);
    int b = r->OnSetDailyMissionProgress(T::CallAirborne, "-1", 1, true);
    Notice({a, b});
}

void RewardDailyManager::CallAllyUnit(int unitId) {
    auto* r = Active();
    if (!r) return;
    common::VexilUtil::DebugLog(fmt::format("[CallAllyUnit] unitId: {0}", unitId));
    std::string k1 = "-1", k2 = "-1";
    // Builds the progress keys from the reward table, with later rows overwriting earlier ones.
    // Parameters {"20", "3"} give k1 "20" and k2 "20_3"; a row with one parameter sets only k1.
    for (const auto& row : data::RowsOf(GlobalState::rewardsDailyData, "RewardsDaily")) {
        if (row.RewardDailyType != T::AllyUnitCallTotal || row.Params.empty()) continue;
        k1 = row.Params[0];
        if (row.Params.size() >= 2) k2 = row.Params[0] + "_" + row.Params[1];
    }
    int a = r->OnSetDailyMissionProgress(T::AllyUnitCallTotal, k1, 1, true);
    int b = r->OnSetDailyMissionProgress(T::AllyUnitCallTotal, k2, 1, true);
    Notice({a, b});
}

void RewardDailyManager::CallAllyUnitOneBattle(int minionCnt, int unitId) {
    auto* r = Active();
    if (!r) return;
    std::string p = "-1", s0 = "-1", pq = "-1";
    int a = 0, m = 0;
    // The last usable row sets p and a, and the last one with two parameters sets s0, m and pq.
    // Rows {"5", "10"} then {"20"} leave a = 20, s0 = "5", m = 10 and pq = "5_10". Parameters must
    // be numeric, since std::stoi throws otherwise.
    for (const auto& row : data::RowsOf(GlobalState::rewardsDailyData, "RewardsDaily")) {
        if (row.RewardDailyType != T::CallAllyUnit || row.Params.empty()) continue;
        p = row.Params[0];
        a = std::stoi(p);
        if (row.Params.size() >= 2) {
            s0 = p;
            m = std::stoi(row.Params[1]);
            pq = p + "_" + std::to_string(m);
        }
    }
    std::vector<int> ids;
    // Counts at each multiple of a: with a = 20, at 20 and 40 but not 30. The zero test also
    // prevents a division by zero when no row was found.
    if (a != 0 && minionCnt >= a && minionCnt % a == 0)
        ids.push_back(r->OnSetDailyMissionProgress(T::CallAllyUnit, p, 1, true));
    // Needs the matching unit and at least m minions; with m = 10, both 10 and 12 count.
    if (s0 != "-1" && std::to_string(unitId) == s0 && minionCnt >= m)
        ids.push_back(r->OnSetDailyMissionProgress(T::CallAllyUnit, pq, 1, true));
    Notice(ids);
}

void RewardDailyManager::ClearFireFight() {
    if (auto* r = Active()) Notice({r->OnSetDailyMissionProgress(T::FireFightClear, "-1", 1, true)});
}

void RewardDailyManager::OpenSupplyBox() {
    if (auto* r = Active()) Notice({r->OnSetDailyMissionProgress(T::OpenSupplyBox, "-1", 1, true)});
}

void RewardDailyManager::GetGold(int goldCnt) {
    if (auto* r = Active()) Notice({r->OnSetDailyMissionProgress(T::EarnGold, "-1", goldCnt, true)});
}

void RewardDailyManager::UseAngerSkill(int angerLv) {
    if (auto* r = Active())
        Notice({r->OnSetDailyMissionProgress(T::UseAngerSkill, std::to_string(angerLv), 1, true)});
}

void RewardDailyManager::OnRenderDailyMissionChecker(const std::vector<int>& missionIDs) {
    if (!GlobalState::savedSlot) return;
    auto* r = GlobalState::savedSlot->RewardDaily().get();
    if (!r->status) return;
    int count = 0;
    for (int id : missionIDs) {
        if (id >= static_cast<int>(r->status->size())) continue;
        auto it = r->status->find(id);
        if (it == r->status->end()) continue;
        if (it->second.isDisplayed) return;
        it->second.isDisplayed = true;
        ++count;
        common::VexilUtil::DebugLog(fmt::format("--> [OnRenderDailyMissionChecker] 미션ID[{0}] 표시", id));
    }
    // Saved whether or not an instance exists to draw the banner.
    r->SaveData();
    if (instance && count > 0) instance->ShowChecker(count);
}

void RewardDailyManager::ShowChecker(int count) {
    auto greet = [count](engine::Object& notice) {
        if (notice.ChildCount() == 0) return;
        // The checker is expected on the first child; its parent is this notice, which is the
        // object OnShowCompletedUI hides and shows again.
        if (auto* checker = notice.Child(0).Get<RewardDailyCheckerManager>())
            checker->OnShowCompletedUI(count);
        notice.SetAsLastSibling();
    };
    // An existing banner is reused, so its text is replaced and its clip restarted rather than a
    // second one stacked on it.
    if (renderedDailyMissionChecker) {
        greet(*renderedDailyMissionChecker);
        return;
    }
    // The modal manager's tag takes precedence; this component's own field is the fallback when
    // there is none.
    auto tag =
        shell::ModalManager::instance ? shell::ModalManager::instance->modalGrpTagName : modalGrpTagName;
    auto* group = engine::World::Get().FindWithTag(tag);
    if (!group) return;
    auto* templ = engine::SceneLoader::Template(prefDailyMissionChecker);
    if (!templ) return;
    auto& made = engine::World::Get().Instantiate(*templ, group);
    made.SetActive(true);
    greet(made);
    // Remembered only after a successful creation, so a missing group or template leaves the next
    // call free to try again.
    renderedDailyMissionChecker = &made;
}

} // namespace economy
