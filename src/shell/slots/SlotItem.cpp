/*
 * Fills one row's widgets from a slot's summary and answers its three buttons. SetData works out
 * which battle to show through NextStageOf and hands it to the small setters. The new-game and
 * continue handlers first put the slot's records into GlobalState and then ask MgmtScene for the
 * next scene, so the records are in place before the move. slotId tells all three handlers which
 * slot they act on; isMoving_ keeps a second tap from loading the slot again while the scene
 * changes.
 */
#include "shell/slots/SlotItem.h"

#include "common/DateTime.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/slots/ModalDeleteDataManager.h"
#include "shell/slots/SaveSlotManager.h"
#include "shell/slots/SlotRecords.h"

#include <fmt/format.h>

namespace shell {

using common::VexilUtil;
using data::GlobalState;

namespace {

void SetAlpha(engine::ui::Text& text, float alpha) {
    text.color.a = alpha;
}

// The tutorial keeps its default values as text; a new slot's ad-coin gift is one of them.
int InitialAdCoins() {
    // Yields 0 when the table is not loaded, the key is absent or its text is no number; std::stoi
    // throws for text without a leading number and for values beyond int, and both end in the
    // catch.
    if (!GlobalState::tutorialDefaultValueData) return 0;
    for (auto& row : *GlobalState::tutorialDefaultValueData)
        if (row.TutorialDefaultKey == data::TutorialDefaultKeyEnumData::InitialAdCoins) {
            try {
                return std::stoi(row.Value);
            } catch (const std::exception&) {
                VexilUtil::DebugLogError(fmt::format("InitialAdCoins is not a number: {}", row.Value));
                return 0;
            }
        }
    return 0;
}

void MoveOn(data::SceneEnumData scene) {
    if (MgmtScene::instance)
        MgmtScene::instance->OnPushHistory(static_cast<int>(scene), true);
    else
        VexilUtil::DebugLogError("MgmtScene 인스턴스가 없는 것으로 보아 Loading을 거쳐오지 않은 것이 분명해");
}

} // namespace

void SlotItem::Awake() {
    txtClearedAll->object().SetActive(false);
}

void SlotItem::SetIsNewGame(bool isNewGame) {
    newSlot->SetActive(isNewGame);
    savedSlot->SetActive(!isNewGame);
}

// Walks the table once in its own order. With Battle rows 1-1, 1-2 and 2-1, a slot that cleared
// 1-2 gets 2-1, while one that cleared 2-1 runs off the end and gets clearedAll. The result is
// empty when the table has no rows or the cleared stage is not among its Battle rows.
std::optional<SlotItem::Shown> SlotItem::NextStageOf(const save::SavedSlotInfo& info) {
    const auto& stages = GlobalState::stageStageDatas;
    if (!stages || stages->empty()) return std::nullopt;
    // PutNewSlotInPlay writes chapter 0, stage 0 for a fresh slot; the first row is then taken
    // whatever its type.
    if (info.chapter == 0 && info.stage == 0) {
        auto& first = stages->front();
        return Shown{false, first.Difficulty, first.Chapter, first.StageNum};
    }
    bool found = false;
    for (auto& row : *stages) {
        if (row.StageType != data::StageTypeEnumData::Battle) continue;
        if (found) return Shown{false, row.Difficulty, row.Chapter, row.StageNum};
        found =
            row.Difficulty == info.difficulty && row.Chapter == info.chapter && row.StageNum == info.stage;
    }
    if (found) return Shown{true};
    return std::nullopt;
}

void SlotItem::SetData(const save::SavedSlotInfo& info) {
    slotId = info.slotId;
    SetDate(info.UpdatedDt());
    auto shown = NextStageOf(info);
    if (!shown) {
        // The stage table no longer holds the slot's stage: show the slot's own record of it.
        VexilUtil::DebugLogWarning(fmt::format("[{}] 슬롯의 스테이지를 표에서 찾을 수 없습니다", slotId));
        shown = Shown{false, info.difficulty, info.chapter, info.stage};
    }
    if (shown->clearedAll) {
        dot->SetActive(false);
        txtChapter->object().SetActive(false);
        txtStage->object().SetActive(false);
        txtClearedAll->object().SetActive(true);
        return;
    }
    // Everything is switched back explicitly because the same row may have shown the all-cleared
    // note before.
    txtClearedAll->object().SetActive(false);
    dot->SetActive(true);
    txtChapter->object().SetActive(true);
    txtStage->object().SetActive(true);
    SetDifficulty(shown->difficulty);
    SetChapter(shown->chapter);
    SetStage(shown->stage);
}

void SlotItem::SetDate(const std::string& text) {
    updateDate->SetText(text);
}

void SlotItem::SetDifficulty(data::DifficultyEnumData difficulty) {
    bool hard = difficulty == data::DifficultyEnumData::Hard;
    SetAlpha(*txtDiffNormal, hard ? 0.5f : 1.f);
    SetAlpha(*txtDiffHard, hard ? 1.f : 0.5f);
}

void SlotItem::SetChapter(int chapter) {
    txtChapter->SetText(std::to_string(chapter));
}

void SlotItem::SetStage(int stage) {
    txtStage->SetText(std::to_string(stage));
}

void SlotItem::OnTouchNewGame() {
    VexilUtil::DebugLog("새 게임 실행");
    VexilUtil::DebugLog(fmt::format("[NewGame] slotId: {}", slotId));
    if (slotId == -1 || isMoving_) return;
    if (!PutNewSlotInPlay(slotId)) return; // the notice says why; the row stays as it was
    // Set only once the records are in place, so a refused new game can be tried again.
    isMoving_ = true;
    MoveOn(sceneToMove);
    GlobalState::isLoaded = true;
    // The gift is added to the wallet that PutNewSlotInPlay has just initialised, so it must come
    // after that call.
    if (int coins = InitialAdCoins(); coins != 0)
        GlobalState::savedSlot->Inventory()->wallet.SetAdCnt(
            GlobalState::savedSlot->Inventory()->wallet.AdCnt() + coins);
    AudioManager::Play(data::SFXKeyEnumData::OK);
}

void SlotItem::OnTouchSavedGame() {
    if (isMoving_) return;
    isMoving_ = true;
    VexilUtil::DebugLog("저장된 게임 실행");
    VexilUtil::DebugLog(fmt::format("[SavedGame] slotId: {}", slotId));
    PutSavedSlotInPlay(slotId);

    MoveOn(sceneToMove);
    GlobalState::isLoaded = true;
    AudioManager::Play(data::SFXKeyEnumData::OK);
}

void SlotItem::OnCallDeleteModal() {
    auto* manager = SaveSlotManager::instance.Get();
    if (!manager || !manager->deleteModal) return;
    // The popup is told its slot before it is shown, so it does not open with the slot of an
    // earlier call.
    if (auto* popup = manager->deleteModal->Get<ModalDeleteDataManager>()) popup->slotId = slotId;
    manager->deleteModal->SetActive(true);
}

} // namespace shell
