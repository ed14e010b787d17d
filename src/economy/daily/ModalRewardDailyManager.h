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

class ModalRewardDailyManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalRewardDailyManager>& type) {
        type.Field("tempRewardItemId", &ModalRewardDailyManager::tempRewardItemId);
        type.Field("missionItem", &ModalRewardDailyManager::missionItem);
        type.Field("helpTxtId", &ModalRewardDailyManager::helpTxtId);
        type.Field("helpTitleTxtId", &ModalRewardDailyManager::helpTitleTxtId);
        type.Field("resetTxtId", &ModalRewardDailyManager::resetTxtId);
        type.Child("missionStartMgr", &ModalRewardDailyManager::missionStartMgr, "dailyMissionStart");
        type.Child("getRewardMgr", &ModalRewardDailyManager::getRewardMgr, "rewardPopup");
        type.Child("rtSafeBack", &ModalRewardDailyManager::rtSafeBack,
                   "base/frame/body/officerBack/safeBack");
        type.Child("parentForItemMove", &ModalRewardDailyManager::parentForItemMove, "ParentForItemMove");
        type.Child("missionScroll", &ModalRewardDailyManager::missionScroll,
                   "base/frame/body/ScrollMissions");
        type.Child("missionScrollContent", &ModalRewardDailyManager::missionScrollContent,
                   "base/frame/body/ScrollMissions/Viewport/Content");
        type.Child("txtResetTime", &ModalRewardDailyManager::txtResetTime, "base/frame/body/timer/txtTime");
        type.Child("txtInforTxt", &ModalRewardDailyManager::txtInforTxt,
                   "base/frame/body/officerBack/inforBallon/ballon/inforTxt");
        type.Child("bottomMissionStatus", &ModalRewardDailyManager::bottomMissionStatus,
                   "base/frame/body/missonTotal");
        type.Child("loader", &ModalRewardDailyManager::loader, "base/frame/body/Loader");
        type.Child("totalProgressBar", &ModalRewardDailyManager::totalProgressBar,
                   "base/frame/body/missonTotal/ProgressBar");
        type.Child("rtPbProgress", &ModalRewardDailyManager::rtPbProgress,
                   "base/frame/body/missonTotal/ProgressBar/FillArea/Progress");
        type.Child("rtPbReady", &ModalRewardDailyManager::rtPbReady,
                   "base/frame/body/missonTotal/ProgressBar/FillArea/Ready");
        type.Child("rtPbCompleted", &ModalRewardDailyManager::rtPbCompleted,
                   "base/frame/body/missonTotal/ProgressBar/FillArea/Completed");
        type.Child("txtMissionStatus", &ModalRewardDailyManager::txtMissionStatus,
                   "base/frame/body/missonTotal/barTxt");
        type.Child("txtMissionProgress", &ModalRewardDailyManager::txtMissionProgress,
                   "base/frame/body/missonTotal/barTxtCount");
        type.Child("rewardLight", &ModalRewardDailyManager::rewardLight,
                   "base/frame/body/missonTotal/rewardLight");
        type.Child("rewardRuby", &ModalRewardDailyManager::rewardRuby,
                   "base/frame/body/missonTotal/rewardRuby");
        type.Child("rewardRubyDim", &ModalRewardDailyManager::rewardRubyDim,
                   "base/frame/body/missonTotal/rewardRubyDim");
        type.Child("btnGetAll", &ModalRewardDailyManager::btnGetAll, "base/frame/body/missonTotal/btnGetAll");
        type.Child("btnGetRuby", &ModalRewardDailyManager::btnGetRuby,
                   "base/frame/body/missonTotal/btnGetRuby");
        type.Child("btnGetCompleted", &ModalRewardDailyManager::btnGetCompleted,
                   "base/frame/body/missonTotal/btnGetCompleted");
        type.Child("animPerson", &ModalRewardDailyManager::animPerson, ".");
        type.Operation("OnGetRewardAll", &ModalRewardDailyManager::OnGetRewardAll);
        type.Operation("OnGetRewardRuby", &ModalRewardDailyManager::OnGetRewardRuby);
        type.Operation("OnClose", &ModalRewardDailyManager::OnClose);
        type.Operation("OnShowItemInfo", &ModalRewardDailyManager::OnShowItemInfo);
        type.Operation("ShowShortMessage", &ModalRewardDailyManager::ShowShortMessage);
        type.Operation("OnAnimPlaySFX", &ModalRewardDailyManager::OnAnimPlaySFX);
        type.Operation("OnAnimResetPersonAnimState", &ModalRewardDailyManager::OnAnimResetPersonAnimState);
    }

    int tempRewardItemId = 108;
    int completedCnt = 0;
    // Texts the dialog writes itself: the help balloon and the word behind the reset clock.
    int helpTxtId = 112, helpTitleTxtId = 116, resetTxtId = 124;
    engine::Ref<ModalRewardDailyMissionStartManager> missionStartMgr;
    engine::Ref<ModalGetRewardDailyManager> getRewardMgr;
    engine::Ref<engine::Object> rtSafeBack, parentForItemMove, missionItem, missionScroll,
        missionScrollContent;
    std::vector<engine::Ref<RewardDailyItemManager>> renderedMissionList;
    engine::Ref<engine::ui::Text> txtResetTime, txtInforTxt, txtMissionStatus, txtMissionProgress;
    engine::Ref<engine::Object> bottomMissionStatus, loader;
    engine::Ref<engine::ui::Slider> totalProgressBar;
    engine::Ref<engine::ui::Image> rtPbProgress, rtPbReady, rtPbCompleted;
    engine::Ref<engine::Object> rewardLight, rewardRuby, rewardRubyDim, btnGetAll, btnGetRuby,
        btnGetCompleted;
    engine::Ref<engine::Animator> animPerson;
    std::string paramAnimPerson = "itemGet";

    void Awake() override;
    void OnEnable() override;

    void OnSetMissionList();
    void OnRefreshMissionList();
    void OnSetMissionTotalStatus();
    void OnSetResetTime(common::DateTime t);
    void OnCheckResetTimeDailyMission(std::function<void()> action);
    void SetNewDailyMission(common::DateTime timeNowUtc, std::function<void()> action);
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
    void BuildListAndTotals();
};

} // namespace economy::daily
