/*
 * Prepares the map's duel dialog and starts the duel from it. `OnOpen` stores the stage, `Init`
 * works out the reward from the slot's clear count, and `FillTexts` writes the labels when the
 * dialog is enabled. `OnGoBattle` leaves the drawn layout in the slot's stage record, where
 * `FireFightManager::Init` picks it up.
 */
#include "campaign/duel/ChapterMinigameFireManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/duel/DuelRules.h"
#include "campaign/map/ChapterManager.h"
#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "save/Stage.h"
#include "shell/scenes/MgmtScene.h"

namespace campaign::duel {

using data::GlobalState;

void ChapterMinigameFireManager::OnOpen(int stage, int idx) {
    stageId = stage;
    stageIdx = idx;
    Init();
    // A dialog that is already active gets no `OnEnable` from the switch below, so its texts are
    // refreshed here.
    if (object().ActiveSelf()) FillTexts();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ChapterMinigameFireManager::OnEnable() {
    // `stageId` is -1 until `OnOpen` has run; before that there is no stage to describe.
    if (stageId >= 0) FillTexts();
}

void ChapterMinigameFireManager::Init() {
    stageData = kit::StageRow(stageId);
    auto status = kit::Stage().GetStageInfo(stageId);
    // A stage without a saved record counts as never won, so it shows the first-win gold.
    int clears = status ? status->clearCnt : 0;
    for (const auto& row : data::RowsOf(GlobalState::fireFightInfoDatas, "FireFightInfo"))
        if (row.StageID == stageId) {
            fightInfoData = row;
            break;
        }
    int gold = WinGold(clears, stageData.RewardGold, fightInfoData.RewardGold2, fightInfoData.RewardGold3);
    kit::SetText(object(), "safeGage/txtReward", std::to_string(gold));
}

void ChapterMinigameFireManager::FillTexts() {
    auto* map = ChapterManager::instance.Get();
    int chapter = map ? map->currChapter : stageData.Chapter;
    kit::SetText(object(), "subTitle/txtFieldName", kit::StageHeading(chapter, stageIdx));
    kit::SetText(object(), "txtInfor", kit::Desc(localIdDescTxtInfor));
    kit::SetText(object(), "txtInfor2", kit::Desc(localIdDescTxtInfor2));
    kit::SetText(object(), "btnOK/txtOK", kit::Gui(localIdGUITxtOK));
}

void ChapterMinigameFireManager::OnGoBattle() {
    // The draw is made before the scene is requested, because the duel reads this id as its row in
    // the same table.
    kit::Stage().currentFireFightId = engine::Random::Range(
        0, static_cast<int>(data::RowsOf(GlobalState::fireFightStorageDatas, "FireFightStorage").size()));
    if (shell::MgmtScene::instance)
        shell::MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::FireFight), true);
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ChapterMinigameFireManager::OnClose() {
    object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

} // namespace campaign::duel
