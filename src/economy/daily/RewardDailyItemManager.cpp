/*
 * Fills one mission row from its sheet data and the saved daily record, then runs the claim from
 * tap to flying icon. OnSetMissionData settles the count and two flags, isCompleted and
 * isGetReward, and the name, reward and bar helpers draw from them. A claim asks for the network
 * time, checks whether a new day is due, pays, and then hands the icon to RewardFlyingItemManager.
 * The two flags decide the look and the refusals alike, so they have to be current before any
 * helper runs.
 */
#include "economy/daily/RewardDailyItemManager.h"

#include "common/ShortMessage.h"
#include "common/TimeUtil.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "economy/daily/DailyRules.h"
#include "economy/daily/FillBar.h"
#include "economy/daily/MissionRewardPayment.h"
#include "economy/daily/ModalRewardDailyMissionStartManager.h"
#include "economy/daily/RewardFlyingItemManager.h"
#include "economy/shop/ShopText.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "inventory/modals/ModalItemInfoManager.h"
#include "save/SavedSlot.h"

#include <fmt/format.h>

namespace economy::daily {

using data::GlobalState;
namespace text = shop::text;

namespace {

// Fetches the record afresh on each call and dereferences it unchecked, so a saved slot with a
// daily record must be loaded before a row is filled or claimed.
save::RewardDaily& Record() {
    return *GlobalState::savedSlot->RewardDaily();
}

} // namespace

void RewardDailyItemManager::Awake() {
    text::Show(rewardFlyingItem, true);
    text::Show(imgRewardItemDim, false);
    text::Show(rewardItemLight, false);
    text::Show(rewardItemChecker, false);
    if (progressBar) progressBar->interactable = false;
}

// The order matters: the helpers at the end read missionSheetData, clearedCnt, isGetReward and
// isCompleted, so all four are set first. With ClearCnt 3 and a count of 3 the row is completed;
// with a count of 2 it is not. A mission without a status entry counts as unclaimed.
int RewardDailyItemManager::OnSetMissionData(const data::RewardsDailyData& missionData) {
    missionSheetData = missionData;
    missionID = missionData.ID;
    rewardItemID = missionData.RewardItem;
    auto& record = Record();
    isGetReward = false;
    if (record.status)
        if (auto it = record.status->find(missionID); it != record.status->end())
            isGetReward = it->second.isGetReward;
    clearedCnt = record.OnGetMissionClearedCnt(missionData);
    isCompleted = clearedCnt >= static_cast<int>(missionData.ClearCnt);
    OnSetMissionName(missionData.MissionTextID);
    OnSetRewardItem(rewardItemID);
    OnSetProgresBarStatusRewardBtn();
    return clearedCnt;
}

void RewardDailyItemManager::OnSetMissionName(int textId) {
    int chapter = 0;
    std::string difficulty;
    auto raw = text::DailyMission(textId);
    // The stage is looked up only for texts that carry the [L] mark, so other missions need no
    // recorded stage and pass chapter 0 and an empty difficulty. Any difficulty other than Normal
    // gets text 53.
    if (raw.find("[L]") != std::string::npos) {
        const auto& stage = data::RowAt(GlobalState::stageStageDatas,
                                        Record().lastClearedStageIdWhenMissionReset, "StageStage");
        chapter = stage.Chapter;
        difficulty = text::Gui(stage.Difficulty == data::DifficultyEnumData::Normal ? 52 : 53);
    }
    text::Write(txtMissionName, MissionName(raw, missionSheetData.Params, chapter, difficulty));
}

void RewardDailyItemManager::OnSetRewardItem(int itemId) {
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    auto sprite = text::ItemSprite(item.FileName);
    if (imgRewardItemDim) imgRewardItemDim->SetSprite(sprite);
    // The icon gets its target and the officer's animator here, copied from the row. Both must
    // therefore be set on the row before it is filled, or the icon flies with the old values.
    if (rewardFlyingItem) {
        rewardFlyingItem->SetImage(sprite);
        rewardFlyingItem->safeBackRT = rtSafeBack;
        rewardFlyingItem->OnSetAnimPerson(animPerson.Get(), paramAnimPerson);
    }
    text::Write(txtRewardItemCnt, fmt::format("{}", missionSheetData.Qty));
    common::VexilUtil::DebugLog(
        fmt::format("rewardItemID: {0} / itemID: {1} / itemName: {2}", rewardItemID, item.ID, item.Key));
    // One of three looks results: unfinished shows the plain icon, finished but unclaimed adds the
    // light, and claimed swaps the icon for the dim picture and the check mark.
    bool claimed = isCompleted && isGetReward;
    // A flown icon stays with the holder until the dialog closes; a refill never calls it back.
    if (rewardFlyingItem && rewardFlyingItem->object().Parent() != parentForItemMove.Get())
        text::Show(rewardFlyingItem, !claimed);
    text::Show(rewardItemLight, isCompleted && !isGetReward);
    text::Show(imgRewardItemDim, claimed);
    text::Show(rewardItemChecker, claimed);
}

void RewardDailyItemManager::OnSetProgresBarStatusRewardBtn() {
    int target = static_cast<int>(missionSheetData.ClearCnt);
    text::Write(txtProgress, fmt::format("{0} / {1}", clearedCnt, target));
    FillBar{progressBar, rtProgress, rtReady, rtCompleted}.Show(
        RowFill(isCompleted, isGetReward), missionSheetData.ClearCnt, static_cast<float>(clearedCnt));
    text::Write(txtGetRewardBtn, text::Gui(localIdGUITextGet));
    // The label sits on the button's own object, so its object() is the button to be styled.
    if (txtGetRewardBtn) ShowClaimLook(txtGetRewardBtn->object(), isCompleted && !isGetReward);
}

void ShowClaimLook(engine::Object& button, bool ready) {
    // Brass only while a prize waits; the plain button still answers a tap with the reason.
    const char* look = ready ? "claimReady" : "claimIdle";
    if (auto* face = button.Get<engine::ui::Image>()) engine::SceneLoader::ApplyStyle(*face, look);
    if (auto* press = button.Get<engine::ui::Button>()) engine::SceneLoader::ApplyStyle(*press, look);
}

// A silent call skips the two messages, not the rules: OnGetRewardWithoutTimeCheck tests both
// flags again before it pays.
void RewardDailyItemManager::OnGetReward(bool isSilent) {
    if (!isSilent) {
        if (!isCompleted) {
            text::ShortMessage(common::Message::MissionNotDone);
            return;
        }
        if (isGetReward) {
            text::ShortMessage(common::Message::AlreadyReceived);
            return;
        }
    }
    if (!common::TimeUtil::instance) return;
    // The time answer arrives later, when the row may already be gone, so the callback holds a Ref
    // and tests it before use.
    engine::Ref<RewardDailyItemManager> self = this;
    StartRoutine(common::TimeUtil::instance->ChkNetworkAndGetRealDateTime(
        [self, isSilent](common::DateTime now, bool online) {
            if (self) self->OnGetRewardWithoutTimeCheck(isSilent, now, online);
        }));
}

void RewardDailyItemManager::OnGetRewardWithoutTimeCheck(bool, common::DateTime timeNowUtc, bool isOnline) {
    auto& record = Record();
    // When the network time says a new set of missions is due, the start panel opens in place of
    // the payment and the row stays as it was.
    if (isOnline && record.OnNeedNewMissionGet(timeNowUtc)) {
        if (missionStartMgr) missionStartMgr->OnActive(false, timeNowUtc);
        return;
    }
    if (!isCompleted || isGetReward) return;
    save::RewardDaily::MissionStatus* status = nullptr;
    if (record.status)
        if (auto it = record.status->find(missionID); it != record.status->end()) status = &it->second;
    // A result of 0 or more is the id of the message to show and means nothing is claimed here; a
    // negative one means the payment went through.
    if (int refused = PayMissionReward(status, missionSheetData); refused >= 0) {
        text::ShortMessage(refused);
        return;
    }
    // The flag is set before the callback runs, so a refresh or a second tap from there on already
    // sees the row as claimed.
    isGetReward = true;
    if (txtGetRewardBtn) ShowClaimLook(txtGetRewardBtn->object(), false);
    if (funcAfterGetReward) funcAfterGetReward();
    StartRoutine(CoAnimStopAndPlay());
}

// Raises the officer's flag one frame before the icon leaves; the icon lowers the same flag when
// it lands. The dim picture appears only now, once the icon no longer covers its place.
engine::Routine RewardDailyItemManager::CoAnimStopAndPlay() {
    if (animPerson && !paramAnimPerson.empty()) animPerson->SetBool(paramAnimPerson, true);
    co_await engine::NextFrame();
    if (rewardFlyingItem && parentForItemMove) rewardFlyingItem->Launch(*parentForItemMove);
    text::Show(imgRewardItemDim, true);
}

void RewardDailyItemManager::OnSetAnimPerson(engine::Animator* anim, const std::string& animParam) {
    animPerson = anim;
    paramAnimPerson = animParam;
}

// The id is -1 until the row has been filled, and a tap before that does nothing.
void RewardDailyItemManager::OnShowItemInfo() {
    if (rewardItemID >= 0) inventory::ModalItemInfoManager::OnOpenModal(rewardItemID, true);
}

} // namespace economy::daily
