/*
 * Fills the defeat screen and handles its buttons. On enabling, the base class goes first, then
 * the stage's possible drops and its number are read from the running battle, and the sound effect
 * pool is cleared. Nothing is written to the inventory. The buttons either change scene through
 * MoveScene or toggle the upgrade popup, whose state is kept in isUpgradePopupOpen.
 */
#include "campaign/results/BattleDefeatModalManager.h"

#include "battle/flow/BattleManager.h"
#include "campaign/ScreenKit.h"
#include "campaign/map/MapRules.h"
#include "campaign/results/ResultItemSlot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "shell/audio/AudioManager.h"

#include <fmt/format.h>

namespace campaign {

namespace {
const char* kRoot = "ResultIngameDefeat";
}

void BattleDefeatModalManager::SetUITexts() {
    auto& r = object();
    kit::SetText(r, "ResultIngameDefeat/title/txtTitle", kit::Gui(titleTxtId));
    kit::SetText(r, "ResultIngameDefeat/tab01/text", kit::Gui(medalTxtId));
    kit::SetText(r, "ResultIngameDefeat/tab02/text", kit::Gui(rewardItemTxtId));
    kit::SetText(r, "ResultIngameDefeat/tab03/text", kit::Gui(supplyBoxTxtId));
    kit::SetText(r, "ResultIngameDefeat/BtnHQ/btn/Text", kit::Gui(goBackBtnTxtId));
    kit::SetText(r, "ResultIngameDefeat/BtnUpgrade/btn/Text", kit::Gui(upgradeBtnTxtId));
    kit::SetText(r, "ResultIngameDefeat/BtnReBattle/btn/Text", kit::Gui(reBattleBtnTxtId));
    // Range leaves out its upper end, so the + 1 lets the last hint be drawn too: 563 to 574 with
    // the default ids.
    hintId = engine::Random::Range(blahblahFirst, blahblahLast + 1);
    kit::SetText(r, "ResultIngameDefeat/balloon/Text", kit::Desc(hintId));
}

void BattleDefeatModalManager::OnEnable() {
    ResultModal::OnEnable();
    OnSetItem(false);
    SetCurrentStage();
    if (shell::AudioManager::instance) shell::AudioManager::instance->OnClearSFXPool();
}

// Goes through all four slots whatever the stage offers. A position without an entry, or with one
// that does not read, is filled with -1; entries after the fourth are not shown.
void BattleDefeatModalManager::OnSetItem(bool) {
    auto* bm = battle::BattleManager::instance.Get();
    if (!bm || !bm->stageData) return;
    auto& items = bm->stageData->RewardItems;
    for (int i = 0; i < 4; ++i) {
        auto* slot = kit::FindDeep(object(), fmt::format("{}/RewardItems/ItemSlot0{}", kRoot, i + 1));
        auto drop = i < static_cast<int>(items.size()) ? ParseDrop(items[i]) : std::nullopt;
        ResultItemSlot::Fill(slot, drop && drop->itemId >= 0 ? drop->itemId : -1, 1, true);
    }
}

void BattleDefeatModalManager::SetCurrentStage() {
    auto* bm = battle::BattleManager::instance.Get();
    if (bm && bm->stageData)
        kit::SetText(object(), "ResultIngameDefeat/title/txtStage",
                     fmt::format("{0}-{1}", bm->stageData->Chapter, bm->stageData->StageNum));
}

// Replay asks for scene 7, anything else for scene 2; without a scene manager the press does
// nothing.
void BattleDefeatModalManager::OnSceneMove(bool isReplay) {
    if (!HasSceneManager()) return;
    MoveScene(isReplay ? 7 : 2, false);
}

// Each press flips the flag, so the first plays the opening clip and the second the closing one.
// The popup is activated before its animator is told to play, and it stays active after closing.
void BattleDefeatModalManager::OnUpgradePopupOpen() {
    isUpgradePopupOpen = !isUpgradePopupOpen;
    if (auto* popup = kit::FindDeep(object(), "ResultIngameDefeat/ModalDefeatPopup")) {
        popup->SetActive(true);
        if (auto* anim = popup->Get<engine::Animator>())
            anim->Play(isUpgradePopupOpen ? "Open[Script]" : "Close[Script]");
    }
    kit::Sfx(data::SFXKeyEnumData::OK);
}

// Hides the popup as well as the two buttons, so that its shortcuts cannot be used either.
void BattleDefeatModalManager::OnHideNavigateBtnForTutorial() {
    for (auto* path : {"ResultIngameDefeat/BtnUpgrade", "ResultIngameDefeat/BtnReBattle"})
        kit::Show(kit::FindDeep(object(), path), false);
    kit::Show(object(), "ResultIngameDefeat/ModalDefeatPopup", false);
}

} // namespace campaign
