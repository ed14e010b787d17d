/*
 * Runs the two popups of the skip offer: the question, and the list that pays out the gifts one
 * after another. Awake gathers the popups and pairs the item boxes with reward rows, OnEnable
 * fills in the texts, and OnSkip starts CoSkip, which pays the rows while the boxes open.
 * canReward and isSkiping hold the state of that payment. OnModalClose serves both popups: it
 * closes the question, refuses while gifts are still being paid, or saves, records the phases and
 * goes to the lobby.
 */
#include "tutorial/TutorialSkipManager.h"

#include "data/GlobalState.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialGiftListManager.h"
#include "tutorial/TutorialText.h"

#include <fmt/format.h>

namespace tutorial {

using data::GlobalState;
using R = data::TutorialRewardTypeEnumData;

namespace {
// The texts of the offer and of the gift list.
constexpr int kSkipTitle = 280, kRewardTitle = 281, kTakeThem = 284;                     // guide messages
constexpr int kSkipOffer = 689;                                                          // description
constexpr int kSkipButton = 133, kPlayButton = 134, kAdCoinName = 262, kItemsName = 137; // GUI texts
constexpr int kGoldName = 3;                                                             // store text
constexpr int kStillGiving = 62;                                                         // timed message

// Looks at direct children only and returns the first whose name contains the text, or nullptr.
engine::Object* ChildNamedWith(engine::Object& parent, const char* part) {
    for (auto& c : parent.Children())
        if (c->Name().find(part) != std::string::npos) return c.get();
    return nullptr;
}
} // namespace

void TutorialSkipManager::Describe(engine::Type<TutorialSkipManager>& type) {
    type.Operation("OnSkip", &TutorialSkipManager::OnSkip);
    type.Operation("OnModalClose", &TutorialSkipManager::OnModalClose);
}

void TutorialSkipManager::Awake() {
    tutorial2Mg = object().Parent() ? object().Parent()->Get<Tutorial2Manager>() : nullptr;
    if (auto* list = object().Parent() ? object().Parent()->Find("tutGiftPopup") : nullptr)
        tutorialGiftListMg = list->Get<TutorialGiftListManager>();
    skipObj = object().Find("popupSkip01");
    rewardObj = object().Find("popupSkip02");
    if (auto* slider = object().Find("popupSkip02/progress/Slider"))
        progress = slider->Get<engine::ui::Slider>();
    // Both lists are rebuilt from empty and grow together, one entry per child of Items, so an
    // index means the same box in each.
    rewardBoxes.clear();
    rewardInfos.clear();
    auto* items = object().Find("popupSkip02/Items");
    if (!items) return;
    for (int i = 0; i < items->ChildCount(); ++i) {
        auto& box = items->Child(i);
        RewardBox b;
        // Boxes and table rows are matched by position, so the order of the children under Items
        // has to follow the table. A box past the table's end keeps the default kind and ID 0.
        if (GlobalState::rewardsTutorialData &&
            i < static_cast<int>(GlobalState::rewardsTutorialData->size())) {
            b.type = data::RowAt(GlobalState::rewardsTutorialData, i, "RewardsTutorial").TutorialRewardType;
            b.rewardTutId = data::RowAt(GlobalState::rewardsTutorialData, i, "RewardsTutorial").ID;
        }
        b.on = ChildNamedWith(box, "On");
        b.off = ChildNamedWith(box, "Off");
        rewardBoxes.push_back(b);
        RewardInfo info;
        info.rewardName =
            TutorialText::At(object().Find("popupSkip02/itemBase"), fmt::format("tex0{}", i + 1));
        info.rewardQty = TutorialText::At(b.on.Get(), "txt");
        info.rewardQty2 = TutorialText::At(b.off.Get(), "txt");
        rewardInfos.push_back(info);
    }
}

void TutorialSkipManager::OnEnable() {
    SetTexts();
}

void TutorialSkipManager::SetTexts() {
    TutorialText::Set(TutorialText::At(skipObj.Get(), "title/txt"), TutorialText::Guide(kSkipTitle));
    TutorialText::Set(TutorialText::At(skipObj.Get(), "txt"), TutorialText::Description(kSkipOffer));
    TutorialText::Set(TutorialText::At(skipObj.Get(), "btnSkip/txt"), TutorialText::Gui(kSkipButton));
    TutorialText::Set(TutorialText::At(skipObj.Get(), "btnTutorial/txt"), TutorialText::Gui(kPlayButton));
    TutorialText::Set(TutorialText::At(rewardObj.Get(), "title/txt"), TutorialText::Guide(kRewardTitle));
    TutorialText::Set(TutorialText::At(rewardObj.Get(), "btnReward/txt"), TutorialText::Guide(kTakeThem));
    // The item boxes show how many items each gives, so count the slots before filling them.
    if (tutorialGiftListMg) itemZoneCnt = tutorialGiftListMg->SlotCount();
    for (size_t i = 0; i < rewardBoxes.size() && i < rewardInfos.size(); ++i) {
        auto& box = rewardBoxes[i];
        auto& info = rewardInfos[i];
        std::string name, qty;
        // The row is read only when a kind shows its amount. The stored ID is handed to RowAt,
        // which took a position in Awake, so this relies on each ID being equal to its row's
        // position.
        auto value = [&] {
            return fmt::format(
                "{}",
                data::RowAt(GlobalState::rewardsTutorialData, box.rewardTutId, "RewardsTutorial").Value);
        };
        switch (box.type) {
        case R::Gold:
            name = TutorialText::Store(kGoldName), qty = value();
            break;
        case R::AdCoin:
            name = TutorialText::Gui(kAdCoinName), qty = value();
            break;
        case R::AllyMinionLv1Item:
        case R::AllyCommanderLv1Item:
            name = TutorialText::Gui(kItemsName), qty = fmt::format("{}", itemZoneCnt);
            break;
        case R::Ruby:
            // Continues the loop rather than leaving the switch, so the texts of a ruby box stay
            // as the layout has them.
            continue;
        }
        TutorialText::Set(info.rewardName.Get(), name);
        TutorialText::Set(info.rewardQty.Get(), qty);
        TutorialText::Set(info.rewardQty2.Get(), qty);
    }
}

void TutorialSkipManager::OnSkip() {
    // The flag stays up from the start of CoSkip until the gifts are paid, so a second press in
    // between does not pay twice.
    if (isSkiping) return;
    StartRoutine(CoSkip());
}

void TutorialSkipManager::InitProgressValue(int max) {
    if (!progress) return;
    progress->max = static_cast<float>(max);
    progress->SetValue(0);
}

// The sound comes before the range check: a gift without a box, index -1, is still heard. Opening
// a box means hiding its "On" object and showing its "Off" one.
void TutorialSkipManager::RewardBoxOn(int index) {
    shell::AudioManager::Play(data::SFXKeyEnumData::TutorialRewardOfficerCheck);
    if (index < 0 || index >= static_cast<int>(rewardBoxes.size())) return;
    auto& box = rewardBoxes[static_cast<size_t>(index)];
    if (box.on) box.on->SetActive(false);
    if (box.off) box.off->SetActive(true);
}

engine::Routine TutorialSkipManager::CoSkip() {
    isSkiping = true;
    // A second skip in the same run starts from unopened boxes and an unfinished payment: an
    // early OK must not end it with gifts missing and the wallet's saving off.
    canReward = false;
    for (auto& box : rewardBoxes) {
        if (box.on) box.on->SetActive(true);
        if (box.off) box.off->SetActive(false);
    }
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
    if (rewardObj) rewardObj->SetActive(true);
    itemZoneCnt = tutorialGiftListMg ? tutorialGiftListMg->SlotCount() : 0;
    int allyCount = 0, commanderCount = 0;
    // Each paid row advances the bar by 5, so four paid rows fill it. A change in the number of
    // paid rows needs a new maximum.
    InitProgressValue(20);
    auto& inventory = *GlobalState::savedSlot->Inventory();
    auto& wallet = inventory.wallet;
    // Stays off until the end of the routine; an early exit added in between would have to switch
    // it on again.
    wallet.SetCanSave(false);
    // The lambda is itself a coroutine that works through its captures, so the closure must
    // outlive it. It does, because ticks is a local of CoSkip and is awaited on the spot.
    auto ticks = [&]() -> engine::Routine {
        for (int i = 0; i < 5; ++i) {
            co_await engine::Seconds(0.01f);
            if (progress) progress->SetValue(progress->value + 1);
        }
    };
    auto boxOf = [&](R kind) {
        for (size_t i = 0; i < rewardBoxes.size(); ++i)
            if (rewardBoxes[i].type == kind) return static_cast<int>(i);
        return -1;
    };
    for (auto& row : data::RowsOf(GlobalState::rewardsTutorialData, "RewardsTutorial")) {
        int at = boxOf(row.TutorialRewardType);
        switch (row.TutorialRewardType) {
        case R::Gold:
            wallet.SetGoldCnt(row.Value);
            break;
        case R::AdCoin:
            wallet.SetAdCnt(row.Value);
            break;
        case R::AllyMinionLv1Item:
        case R::AllyCommanderLv1Item:
            if (tutorialGiftListMg)
                (row.TutorialRewardType == R::AllyMinionLv1Item ? allyCount : commanderCount) +=
                    tutorialGiftListMg->GiveDrawnItems(row.TutorialRewardType);
            break;
        case R::Ruby:
            // Skips the ticks, the sound and the box as well, so a ruby row leaves no trace on the
            // bar.
            continue;
        }
        co_await ticks();
        RewardBoxOn(at);
        if (at >= 0 && rewardBoxes[static_cast<size_t>(at)].off) {
            // Holding the object by Ref lets the wait below end if the box is destroyed in the
            // meantime.
            engine::Ref<engine::Object> off = rewardBoxes[static_cast<size_t>(at)].off;
            co_await engine::Until([off] { return !off || off->ActiveSelf(); });
        }
    }
    // The OK stays locked until both item kinds have given exactly one item per slot. Without a
    // gift list the loop gives no items and itemZoneCnt is 0, so all three are 0 and the wait
    // passes at once.
    co_await engine::Until([&] { return allyCount == itemZoneCnt && commanderCount == itemZoneCnt; });
    // Saving comes back before canReward is set, so the OK that canReward admits reaches SaveData
    // with the wallet's saving on.
    wallet.SetCanSave(true);
    canReward = true;
    isSkiping = false;
}

void TutorialSkipManager::OnModalClose() {
    // The visible popup tells which question is being answered: with the gift list hidden, the
    // close means playing on, and nothing is paid or recorded.
    bool rewardShown = rewardObj && rewardObj->ActiveSelf();
    if (!rewardShown) {
        if (skipObj) skipObj->SetActive(true);
        if (rewardObj) rewardObj->SetActive(false);
        object().SetActive(false);
        shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
        return;
    }
    if (!canReward) {
        if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(kStillGiving);
        return;
    }
    save::Inventory::SaveData();
    if (auto* info = GlobalState::savedSlotInfoList
                         ? GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId)
                         : nullptr) {
        // The skip counts as having played the first three phases; the fourth is explicitly left
        // open.
        for (auto p : {data::PhaseTypeEnumData::Phase1, data::PhaseTypeEnumData::Phase2,
                       data::PhaseTypeEnumData::Phase3})
            info->SetPhaseData(p, true);
        info->SetPhaseData(data::PhaseTypeEnumData::Phase4, false);
    }
    // Child(1) needs at least two children, hence the count check; each link before it may be
    // absent and then nothing is hidden.
    if (tutorial2Mg && !tutorial2Mg->phaseList.empty() && tutorial2Mg->phaseList[0].obj &&
        tutorial2Mg->phaseList[0].obj->ChildCount() > 1)
        tutorial2Mg->phaseList[0].obj->Child(1).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    if (shell::MgmtScene::instance)
        shell::MgmtScene::instance->MoveScene(static_cast<int>(data::SceneEnumData::Lobby));
    // Puts the question back in front and hides the gift list, so the next time this object is
    // shown it starts with the offer again.
    if (skipObj) skipObj->SetActive(true);
    if (rewardObj) rewardObj->SetActive(false);
    object().SetActive(false);
}

} // namespace tutorial
