/*
 * Declares the dialog component and binds its fields and operations to the scene by name. The
 * build, refresh and totals methods share completedCnt and renderedMissionList: the first two
 * write them or update what they hold, and the totals read them. The start panel and the bonus
 * popup are child components that this class opens and that report back to it, the one through a
 * pointer and the other through a callback.
 */
#pragma once
/// ModalRewardDailyManager: the daily-missions dialog of the lobby. It asks the network for the
/// time, then either offers to start a new day of missions or lists today's: each mission's
/// progress and reward, the day's total, when the day ends, and the ruby bonus for finishing
/// every one. Claimed rewards fly to the officer standing left of the list.

#include "common/DateTime.h"
#include "engine/animation/Animator.h"
#include "economy/daily/ModalGetRewardDailyManager.h"
#include "economy/daily/ModalRewardDailyMissionStartManager.h"
#include "economy/daily/RewardDailyItemManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace economy::daily {

// Work that waits for the time goes through StartRoutine, so its results come back after the
// calling method has returned.
class ModalRewardDailyManager : public engine::Component {
public:
    // Names and paths are plain strings that the compiler can't check against the scene. Renaming
    // an object there or a member here means updating the matching entry.
    static void Describe(engine::Type<ModalRewardDailyManager>& type) {
        type.Field("tempRewardItemId", &ModalRewardDailyManager::tempRewardItemId);
        type.Field("missionItem", &ModalRewardDailyManager::missionItem);
        type.Field("helpTxtId", &ModalRewardDailyManager::helpTxtId);
        type.Field("helpTitleTxtId", &ModalRewardDailyManager::helpTitleTxtId);
        type.Field("resetTxtId", &ModalRewardDailyManager::resetTxtId);
        type.Child("missionStartMgr", &ModalRewardDailyManager::missionStartMgr, "dailyMissionStart");
        type.Child("getRewardMgr", &ModalRewardDailyManager::getRewardMgr, "rewardPopup");
        type.Child("parentForItemMove", &ModalRewardDailyManager::parentForItemMove, "ParentForItemMove");
        auto body = type.Below("base/frame/body");
        body.Child("rtSafeBack", &ModalRewardDailyManager::rtSafeBack, "officerBack/safeBack")
            .Child("missionScroll", &ModalRewardDailyManager::missionScroll, "ScrollMissions")
            .Child("missionScrollContent", &ModalRewardDailyManager::missionScrollContent,
                   "ScrollMissions/Viewport/Content")
            .Child("txtResetTime", &ModalRewardDailyManager::txtResetTime, "timer/txtTime")
            .Child("txtInforTxt", &ModalRewardDailyManager::txtInforTxt,
                   "officerBack/inforBallon/ballon/inforTxt")
            .Child("loader", &ModalRewardDailyManager::loader, "Loader");
        // The spelling "missonTotal" is part of the path, so it can change only together with the
        // object's own name.
        auto total = type.Below("base/frame/body/missonTotal");
        // The path "." binds the base object itself, here the whole totals block, so hiding it
        // hides all the widgets listed below it.
        total.Child("bottomMissionStatus", &ModalRewardDailyManager::bottomMissionStatus, ".")
            .Child("totalProgressBar", &ModalRewardDailyManager::totalProgressBar, "ProgressBar")
            .Child("rtPbProgress", &ModalRewardDailyManager::rtPbProgress, "ProgressBar/FillArea/Progress")
            .Child("rtPbReady", &ModalRewardDailyManager::rtPbReady, "ProgressBar/FillArea/Ready")
            .Child("rtPbCompleted", &ModalRewardDailyManager::rtPbCompleted, "ProgressBar/FillArea/Completed")
            .Child("txtMissionStatus", &ModalRewardDailyManager::txtMissionStatus, "barTxt")
            .Child("txtMissionProgress", &ModalRewardDailyManager::txtMissionProgress, "barTxtCount")
            .Child("rewardLight", &ModalRewardDailyManager::rewardLight, "rewardLight")
            .Child("rewardRuby", &ModalRewardDailyManager::rewardRuby, "rewardRuby")
            .Child("rewardRubyDim", &ModalRewardDailyManager::rewardRubyDim, "rewardRubyDim")
            .Child("btnGetAll", &ModalRewardDailyManager::btnGetAll, "btnGetAll")
            .Child("btnGetRuby", &ModalRewardDailyManager::btnGetRuby, "btnGetRuby")
            .Child("btnGetCompleted", &ModalRewardDailyManager::btnGetCompleted, "btnGetCompleted");
        // Here "." has no base path before it, so the animator is looked up on the dialog's own
        // object.
        type.Child("animPerson", &ModalRewardDailyManager::animPerson, ".");
        type.Operation("OnGetRewardAll", &ModalRewardDailyManager::OnGetRewardAll);
        type.Operation("OnGetRewardRuby", &ModalRewardDailyManager::OnGetRewardRuby);
        type.Operation("OnClose", &ModalRewardDailyManager::OnClose);
        type.Operation("OnShowItemInfo", &ModalRewardDailyManager::OnShowItemInfo);
        type.Operation("ShowShortMessage", &ModalRewardDailyManager::ShowShortMessage);
        type.Operation("OnAnimPlaySFX", &ModalRewardDailyManager::OnAnimPlaySFX);
        type.Operation("OnAnimResetPersonAnimState", &ModalRewardDailyManager::OnAnimResetPersonAnimState);
    }

    // The item whose details OnShowItemInfo opens. It is registered as a field above, so the
    // number here is a default.
    int tempRewardItemId = 108;
    // How many listed missions have reached their goal, claimed or not. It is recounted from zero
    // and never adjusted by a single claim.
    int completedCnt = 0;
    // Texts the dialog writes itself: the help balloon and the word behind the reset clock.
    int helpTxtId = 112, helpTitleTxtId = 116, resetTxtId = 124;
    // Its rdMgr points back to this dialog and is set in Awake. Each row gets a copy of this
    // handle and of getRewardMgr.
    engine::Ref<ModalRewardDailyMissionStartManager> missionStartMgr;
    engine::Ref<ModalGetRewardDailyManager> getRewardMgr;
    // missionItem is the template the rows are made from, and its size sets their width and
    // spacing. Children of parentForItemMove and missionScrollContent are destroyed by the dialog,
    // so nothing lasting belongs under those two.
    engine::Ref<engine::Object> rtSafeBack, parentForItemMove, missionItem, missionScroll,
        missionScrollContent;
    // Rows in mission order. They are handles because a rebuild destroys the row objects, so each
    // is tested before use. The size of this list is the day's total.
    std::vector<engine::Ref<RewardDailyItemManager>> renderedMissionList;
    engine::Ref<engine::ui::Text> txtResetTime, txtInforTxt, txtMissionStatus, txtMissionProgress;
    engine::Ref<engine::Object> bottomMissionStatus, loader;
    engine::Ref<engine::ui::Slider> totalProgressBar;
    // The three fills go to FillBar, which activates one of them and turns the others off.
    engine::Ref<engine::ui::Image> rtPbProgress, rtPbReady, rtPbCompleted;
    // Exactly one of the three buttons shows after the totals are drawn: claim all, ruby or
    // completed.
    engine::Ref<engine::Object> rewardLight, rewardRuby, rewardRubyDim, btnGetAll, btnGetRuby,
        btnGetCompleted;
    engine::Ref<engine::Animator> animPerson;
    // Name of the animator bool that the rows receive along with the animator, and that
    // OnAnimResetPersonAnimState sets back to false. It must match the parameter in the animator.
    std::string paramAnimPerson = "itemGet";

    void Awake() override;
    void OnEnable() override;

    // Must run before OnSetMissionTotalStatus, which relies on its rows and its count.
    void OnSetMissionList();
    void OnRefreshMissionList();
    void OnSetMissionTotalStatus();
    void OnSetResetTime(common::DateTime t);
    // An empty action is allowed: the check then still opens the start panel when a new day is
    // due, and otherwise does nothing.
    void OnCheckResetTimeDailyMission(std::function<void()> action);
    // A given action replaces the building of the list and totals, so it has to do that itself if
    // they are wanted.
    void SetNewDailyMission(common::DateTime timeNowUtc, const std::function<void()>& action);
    void OnReset();

    void OnGetRewardAll();
    void OnGetRewardRuby();
    void OnClose();
    /// Hides the dialog as the close button does, without its sound (the start panel has one).
    void CloseSilently();
    void OnShowItemInfo();
    void ShowShortMessage(int msgId);
    void OnAnimPlaySFX(int sfxKey);
    void OnAnimResetPersonAnimState();

private:
    // The one place that fixes the order of list first, totals second, used both on opening and
    // for a new day.
    void BuildListAndTotals();
};

} // namespace economy::daily
