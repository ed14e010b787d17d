/*
 * Declares the mission row: which scene children it binds, which operations its buttons can call,
 * and the state a claim works on. Describe binds the row's own texts, bar and pictures by path,
 * while the start panel, the officer's animator and the flight's two end objects lie outside the
 * row and are set by its owner. Set those first, then call OnSetMissionData, and only then allow a
 * claim.
 */
#pragma once
/// RewardDailyItemManager: one row of the daily-missions dialog: the mission's name, its
/// progress bar, its reward and the claim button. A claimed reward flies off to the officer.

#include "common/DateTime.h"
#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "economy/daily/ModalGetRewardDailyManager.h"
#include "economy/daily/ModalRewardDailyMissionStartManager.h"
#include "economy/daily/RewardFlyingItemManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace economy::daily {

/// Gives a claim button the brass face while there is a prize to take, the plain one otherwise.
void ShowClaimLook(engine::Object& button, bool ready);

class RewardDailyItemManager : public engine::Component {
public:
    static void Describe(engine::Type<RewardDailyItemManager>& type) {
        type.Field("localIdGUITextGet", &RewardDailyItemManager::localIdGUITextGet);
        type.Child("txtMissionName", &RewardDailyItemManager::txtMissionName, "barTxt");
        type.Child("txtProgress", &RewardDailyItemManager::txtProgress, "barTxtCount");
        type.Child("txtGetRewardBtn", &RewardDailyItemManager::txtGetRewardBtn, "btnGet");
        type.Child("progressBar", &RewardDailyItemManager::progressBar, "Progress");
        type.Child("rtProgress", &RewardDailyItemManager::rtProgress, "Progress/FillArea/Progress");
        type.Child("rtReady", &RewardDailyItemManager::rtReady, "Progress/FillArea/Ready");
        type.Child("rtCompleted", &RewardDailyItemManager::rtCompleted, "Progress/FillArea/Completed");
        type.Child("rewardFlyingItem", &RewardDailyItemManager::rewardFlyingItem,
                   "rewardItem/flyingRewardItem");
        type.Child("imgRewardItemDim", &RewardDailyItemManager::imgRewardItemDim,
                   "rewardItem/itemBg/itemDim");
        type.Child("rewardItemLight", &RewardDailyItemManager::rewardItemLight, "rewardItem/light");
        type.Child("rewardItemChecker", &RewardDailyItemManager::rewardItemChecker, "rewardItem/checker");
        type.Child("txtRewardItemCnt", &RewardDailyItemManager::txtRewardItemCnt,
                   "rewardItem/itemBg/cnt/txt");
        // The operations are looked up by these names, so renaming one here breaks the buttons
        // that call it.
        type.Operation("OnGetReward", &RewardDailyItemManager::OnGetReward);
        type.Operation("OnShowItemInfo", &RewardDailyItemManager::OnShowItemInfo);
    }

    // Both stay -1 until OnSetMissionData has run.
    int missionID = -1, rewardItemID = -1;
    data::RewardsDailyData missionSheetData;
    // The count and both flags are copies taken when the row is filled. A change in the saved
    // record shows only after the next fill, except for a claim made through this row.
    int clearedCnt = 0;
    bool isGetReward = false, isCompleted = false;
    // Runs after a successful payment and before the icon starts to fly; it may be left empty.
    std::function<void()> funcAfterGetReward;

    engine::Ref<ModalRewardDailyMissionStartManager> missionStartMgr;
    engine::Ref<ModalGetRewardDailyManager> getRewardMgr;
    // The icon flies towards rtSafeBack and is moved under parentForItemMove for the flight.
    // Without the second the claim still pays, but no icon takes off.
    engine::Ref<engine::Object> rtSafeBack, parentForItemMove;
    engine::Ref<engine::Animator> animPerson;
    // Names the animator flag that is true while a reward is in the air; an empty name leaves the
    // officer still.
    std::string paramAnimPerson;

    engine::Ref<engine::ui::Text> txtMissionName, txtProgress, txtGetRewardBtn, txtRewardItemCnt;
    int localIdGUITextGet = 120, localIdGUITextGetAll = 122, localIdGUITextCompleted = 121;
    engine::Ref<engine::ui::Slider> progressBar;
    engine::Ref<engine::ui::Image> rtProgress, rtReady, rtCompleted, imgRewardItemDim;
    engine::Ref<RewardFlyingItemManager> rewardFlyingItem;
    engine::Ref<engine::Object> rewardItemLight, rewardItemChecker;

    void Awake() override;

    /// Fills the row from its mission and returns the count reached.
    int OnSetMissionData(const data::RewardsDailyData& missionData);
    void OnGetReward(bool isSilent);
    /// Claims without asking the time again (the caller has it); a refused row says why.
    void OnGetRewardWithoutTimeCheck(bool isSilent, common::DateTime timeNowUtc, bool isOnline);
    // Only stores the values on the row; the flying icon receives them at the next
    // OnSetMissionData.
    void OnSetAnimPerson(engine::Animator* anim, const std::string& animParam);
    void OnShowItemInfo();

private:
    void OnSetMissionName(int textId);
    void OnSetRewardItem(int itemId);
    void OnSetProgresBarStatusRewardBtn();
    engine::Routine CoAnimStopAndPlay();
};

} // namespace economy::daily
