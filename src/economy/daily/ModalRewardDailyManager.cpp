/*
 * Runs the daily-missions dialog from opening to claim. Enabling it shows the loader and asks for
 * the time; the answer leads either to the start panel or to building the rows and then the
 * totals. Rows report back through a callback that recounts them and redraws the totals, so
 * completedCnt and renderedMissionList must be current before the totals are drawn. Time answers
 * arrive later, which is why the callbacks hold a Ref and test it before use.
 */
#include "economy/daily/ModalRewardDailyManager.h"

#include "common/ShortMessage.h"
#include "common/TimeUtil.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "economy/daily/DailyRules.h"
#include "economy/daily/FillBar.h"
#include "economy/daily/ModalGetRewardDailyManager.h"
#include "economy/daily/ModalRewardDailyMissionStartManager.h"
#include "economy/daily/RewardDailyItemManager.h"
#include "economy/shop/ShopText.h"
#include "engine/scene/World.h"
#include "inventory/modals/ModalItemInfoManager.h"
#include "save/Currency.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "save/WalletManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/lobby/QuickBtnManager.h"

#include <fmt/format.h>

namespace economy::daily {

using data::GlobalState;
namespace text = shop::text;

namespace {

// Fetches the record anew on each call, so it follows whichever slot is playing. A slot must be
// loaded before this is called.
save::RewardDaily& Record() {
    return *GlobalState::savedSlot->RewardDaily();
}

int RewardDefault(int row) {
    return static_cast<int>(
        data::RowAt(GlobalState::rewardsDefaultValueData, row, "RewardsDefaultValue").Value);
}

// Rows overlap by this much, so their frames share one line.
constexpr float kRowOverlap = 4;
constexpr float kListTop = 20;

} // namespace

void ModalRewardDailyManager::Awake() {
    if (missionStartMgr) {
        // The start panel reaches this dialog through rdMgr, to begin a new day or to close it, so
        // the link must be set before the panel is first shown.
        missionStartMgr->rdMgr = this;
        missionStartMgr->object().SetActive(false);
    }
}

void ModalRewardDailyManager::OnEnable() {
    if (getRewardMgr && getRewardMgr->object().ActiveSelf()) getRewardMgr->object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
    // The loader stands in for the list and totals until the time answer arrives.
    // OnSetMissionTotalStatus takes it down again, so a build has to end with that call.
    text::Show(loader, true);
    text::Show(missionScroll, false);
    text::Show(bottomMissionStatus, false);
    OnCheckResetTimeDailyMission([this] { BuildListAndTotals(); });
}

void ModalRewardDailyManager::BuildListAndTotals() {
    OnSetMissionList();
    OnSetMissionTotalStatus();
}

// Of the three outcomes, action runs in the last one: the record has been started before and its
// day still stands. In the other two the start panel takes over, and the list is built later
// through SetNewDailyMission.
void ModalRewardDailyManager::OnCheckResetTimeDailyMission(std::function<void()> action) {
    if (!common::TimeUtil::instance) return;
    engine::Ref<ModalRewardDailyManager> self = this;
    StartRoutine(common::TimeUtil::instance->ChkNetworkAndGetRealDateTime(
        [self, action = std::move(action)](common::DateTime now, bool) {
            // The answer may come after the dialog was closed; a closed dialog builds nothing.
            if (!self || !self->object().ActiveInHierarchy()) return;
            auto& record = Record();
            // The first start is tested ahead of the day's end, so a new player gets the ready
            // text and not the timeout one.
            if (record.isFirstStart) {
                if (self->missionStartMgr) self->missionStartMgr->OnActive(true, now);
            } else if (record.OnNeedNewMissionGet(now)) {
                if (self->missionStartMgr) self->missionStartMgr->OnActive(false, now);
            } else if (action) {
                action();
            }
        }));
}

void ModalRewardDailyManager::OnSetMissionList() {
    // A list may be built more than once for one opening (a second time answer): start afresh.
    completedCnt = 0;
    // The handles go before their objects are destroyed, so the totals can't count rows of the
    // previous build.
    renderedMissionList.clear();
    if (missionScrollContent)
        for (auto& child : missionScrollContent->Children())
            engine::World::Get().Destroy(*child);
    text::Show(missionScroll, true);
    if (!missionItem || !missionScrollContent) return;

    auto missions = Record().OnGetDailyMissionList();
    float h = missionItem->transform.sizeDelta.y;
    float w = missionItem->transform.sizeDelta.x;
    for (size_t i = 0; i < missions.size(); ++i) {
        const auto& sheet = data::RowAt(GlobalState::rewardsDailyData, missions[i].ID, "RewardsDaily");
        auto& made = engine::World::Get().Instantiate(*missionItem, missionScrollContent.Get());
        made.SetName(fmt::format("mission_{}", i));
        auto& t = made.transform;
        // Anchors and pivot all sit at the top left, so anchoredPosition is measured from that
        // corner of the content and y gets more negative further down.
        t.anchorMin = t.anchorMax = {0, 1};
        t.pivot = {0, 1};
        // With rows 100 high the step is 96, which puts the first three rows at -20, -116 and
        // -212.
        t.anchoredPosition = {0, -(kListTop + static_cast<float>(i) * (h - kRowOverlap))};
        t.sizeDelta = {w, h};
        t.MarkDirty();
        made.SetActive(true);
        auto* row = made.Get<RewardDailyItemManager>();
        // An object without the row component is left out of renderedMissionList, and so out of
        // the total the player has to reach.
        if (!row) continue;
        row->OnSetAnimPerson(animPerson.Get(), paramAnimPerson);
        row->missionStartMgr = missionStartMgr;
        row->getRewardMgr = getRewardMgr;
        row->rtSafeBack = rtSafeBack;
        row->parentForItemMove = parentForItemMove;
        engine::Ref<ModalRewardDailyManager> self = this;
        // The row keeps this callback, so it holds a checked handle and not a bare pointer to the
        // dialog.
        row->funcAfterGetReward = [self] {
            if (self) self->OnRefreshMissionList();
        };
        // OnSetMissionData fills the row and returns the progress reached: with a ClearCnt of 5, a
        // result of 5 or more counts as completed and 4 does not.
        if (row->OnSetMissionData(sheet) >= static_cast<int>(sheet.ClearCnt)) ++completedCnt;
        renderedMissionList.emplace_back(row);
    }
    auto& ct = missionScrollContent->transform;
    ct.sizeDelta.y = kListTop + static_cast<float>(missions.size()) * (h - kRowOverlap);
    ct.MarkDirty();
}

// Counts claims from the rows but takes completedCnt as it stands, so the list must have been
// built or refreshed first. It can be called repeatedly, because it adds nothing to any stored
// count.
void ModalRewardDailyManager::OnSetMissionTotalStatus() {
    text::Show(bottomMissionStatus, true);
    text::Show(loader, false);
    auto& record = Record();
    OnSetResetTime(record.missionResetTime);
    int n = static_cast<int>(renderedMissionList.size());
    int claimed = 0;
    bool waiting = false;
    for (auto& row : renderedMissionList) {
        if (row && row->isGetReward) ++claimed;
        // One completed but unclaimed row is enough to give the claim-all button its waiting look.
        // Whether that button shows at all is decided by MissionTotals.
        if (row && row->isCompleted && !row->isGetReward) waiting = true;
    }
    auto view = MissionTotals(record.isGetRuby, completedCnt, claimed, n);
    if (btnGetAll) ShowClaimLook(*btnGetAll, waiting);
    text::Show(rewardLight, view.light);
    text::Show(rewardRuby, view.ruby);
    text::Show(rewardRubyDim, view.rubyDim);
    text::Show(btnGetAll, view.getAll);
    text::Show(btnGetRuby, view.getRuby);
    text::Show(btnGetCompleted, view.completed);
    // The bar runs from 0 to the number of rows, so 3 completed out of 5 fills it to three fifths.
    FillBar{totalProgressBar, rtPbProgress, rtPbReady, rtPbCompleted}.Show(view.fill, static_cast<float>(n),
                                                                           static_cast<float>(completedCnt));
    text::Write(txtMissionProgress, fmt::format("{0} / {1}", completedCnt, n));
}

void ModalRewardDailyManager::OnSetResetTime(common::DateTime t) {
    auto local = common::ToLocal(t);
    common::VexilUtil::DebugLog(
        fmt::format("utc: {0} / localtime: {1}", common::FormatIso(t), common::FormatIso(local)));
    // The hour and minute are read back from fixed places in the text: "15:05" gives 15 and 5, and
    // ClockText pads the 5 again. Changing the pattern means changing both substr calls.
    auto clock = common::FormatPattern(local, "HH:mm");
    int hour = std::stoi(clock.substr(0, 2));
    int minute = std::stoi(clock.substr(3, 2));
    text::Write(txtResetTime, ClockText(hour, minute));
    text::Write(txtInforTxt, text::Guide(helpTxtId) + "\n" + text::Gui(helpTitleTxtId) + " " +
                                 text::Gui(resetTxtId) + AmPmBracket(hour, minute));
}

// Runs after a claim and updates the existing rows in place, without destroying or creating any.
// The count restarts at zero because every live row is counted again; otherwise each claim would
// inflate it.
void ModalRewardDailyManager::OnRefreshMissionList() {
    completedCnt = 0;
    bool unclaimed = false;
    for (auto& row : renderedMissionList) {
        if (!row) continue;
        const auto& sheet = data::RowAt(GlobalState::rewardsDailyData, row->missionID, "RewardsDaily");
        row->OnSetMissionData(sheet);
        if (row->isCompleted) {
            ++completedCnt;
            if (!row->isGetReward) unclaimed = true;
        }
    }
    // The totals follow every claim, so the last one brings up the ruby bonus at once.
    OnSetMissionTotalStatus();
    if (auto& quick = shell::QuickBtnManager::instance) {
        // The lobby's daily mark stays on while a completed mission is still unclaimed, and goes
        // off with the last such claim.
        quick->isCheck.daily = unclaimed;
        quick->CheckedDotMark(quick->currentState);
    }
}

void ModalRewardDailyManager::SetNewDailyMission(common::DateTime timeNowUtc,
                                                 const std::function<void()>& action) {
    // The record is reset first, because the list is built from the missions it holds. Without an
    // action the list and totals are built at once, with no second request for the time.
    Record().OnResetMission(timeNowUtc);
    OnReset();
    if (action)
        action();
    else
        BuildListAndTotals();
}

// Removes whatever is still under parentForItemMove and hides the totals. The rows stay until
// OnSetMissionList replaces them, so completedCnt is 0 while renderedMissionList may still be
// filled.
void ModalRewardDailyManager::OnReset() {
    completedCnt = 0;
    text::Show(bottomMissionStatus, false);
    if (parentForItemMove)
        for (auto& child : parentForItemMove->Children())
            engine::World::Get().Destroy(*child);
}

void ModalRewardDailyManager::OnGetRewardAll() {
    if (Record().isGetRuby) {
        text::ShortMessage(common::Message::AlreadyReceived);
        return;
    }
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (!common::TimeUtil::instance) return;
    engine::Ref<ModalRewardDailyManager> self = this;
    StartRoutine(
        common::TimeUtil::instance->ChkNetworkAndGetRealDateTime([self](common::DateTime now, bool online) {
            if (!self) return;
            // The day's end is judged only on an online answer. If the day is over, the start
            // panel opens and no row is claimed.
            if (online && Record().OnNeedNewMissionGet(now)) {
                if (self->missionStartMgr) self->missionStartMgr->OnActive(false, now);
                return;
            }
            // Each row may claim and refresh the list; walk a copy of the handles.
            auto rows = self->renderedMissionList;
            // One time answer serves all rows, so they are all claimed against the same moment.
            for (auto& row : rows)
                if (row) row->OnGetRewardWithoutTimeCheck(true, now, online);
            // Draws the totals once more after the loop, whether or not any row reported a claim.
            self->OnSetMissionTotalStatus();
        }));
}

void ModalRewardDailyManager::OnGetRewardRuby() {
    auto& record = Record();
    int n = static_cast<int>(renderedMissionList.size());
    // The order picks the message: with 5 of 5 done and the bonus taken it says so, while 4 of 5
    // falls through to the not-done message even if the bonus flag is set.
    if (record.isGetRuby && completedCnt >= n) {
        text::ShortMessage(common::Message::BonusTaken);
        return;
    }
    if (completedCnt < n) {
        text::ShortMessage(common::Message::MissionNotDone);
        return;
    }
    if (!getRewardMgr) return;
    int amount = RewardDefault(1);
    engine::Ref<ModalRewardDailyManager> self = this;
    // The callback runs later, when the player presses the popup's button, so the amount is
    // captured by value. Returning false keeps the popup open.
    getRewardMgr->OnOpen(RewardDefault(2), amount, [self, amount] {
        auto& user = *GlobalState::userStatus;
        // The balance is read at the press and not at opening, so rubies gained in between count.
        // With a maximum of 100, 98 held plus 5 is refused whole.
        if (user.RubyCnt() + amount > save::currency::RubyMax()) {
            text::ShortMessage(common::Message::RubiesAtLimit);
            return false;
        }
        user.SetRubyCnt(user.RubyCnt() + amount);
        if (save::WalletManager::instance) save::WalletManager::instance->SetRubyCnt(user.RubyCnt());
        // The flag must be set before the totals are redrawn, since MissionTotals reads it to
        // switch from the ruby button to the completed look.
        Record().isGetRuby = true;
        Record().SaveData();
        // The bonus is paid and saved even if the dialog has gone by now; just the redraw is
        // skipped.
        if (self) self->OnSetMissionTotalStatus();
        return true;
    });
}

void ModalRewardDailyManager::OnClose() {
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    CloseSilently();
}

void ModalRewardDailyManager::CloseSilently() {
    // The lobby shows the popup that holds this dialog, so closing hides that popup.
    if (auto* popup = object().Parent()) popup->SetActive(false);
    OnReset();
}

void ModalRewardDailyManager::OnShowItemInfo() {
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, tempRewardItemId, "ItemItemInfo");
    // Currencies have no details to open, so the call ends here for them.
    if (item.Type == data::TypeEnumData::CommonSupplies) return;
    inventory::ModalItemInfoManager::OnOpenModal(tempRewardItemId, true);
}

void ModalRewardDailyManager::ShowShortMessage(int msgId) {
    text::ShortMessage(msgId);
}

void ModalRewardDailyManager::OnAnimPlaySFX(int sfxKey) {
    // The number is cast without a range check, so the caller must pass a value of SFXKeyEnumData.
    shell::AudioManager::Play(static_cast<data::SFXKeyEnumData>(sfxKey));
}

void ModalRewardDailyManager::OnAnimResetPersonAnimState() {
    // Clears the same animator bool whose name is handed to the rows in OnSetMissionList.
    if (animPerson) animPerson->SetBool(paramAnimPerson, false);
}

} // namespace economy::daily
