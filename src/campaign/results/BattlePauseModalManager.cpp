/*
 * Drives the pause screen, which closes by way of the battle's state: OnExit sets InBattle and
 * Update hides the screen once the state is no longer Paused. Enabling it refreshes the
 * sub-mission rows and silences the convoy; disabling it brings the sound back unless the player
 * is leaving the scene.
 */
#include "campaign/results/BattlePauseModalManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/missions/SubMissionManager.h"
#include "campaign/ScreenKit.h"
#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Time.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace campaign {

using battle::BattleManager;
using battle::FightState;

void BattlePauseModalManager::SetUITexts() {
    kit::SetText(object(), "inGamePause/title/Text", kit::Gui(titleTxtId));
    auto* bm = BattleManager::instance.Get();
    // The briefing needs the stage data and the localization; without either the board keeps the
    // text it has.
    if (bm && bm->stageData && common::LocalizationUtil::instance)
        kit::SetText(object(), "inGamePause/titleBoard/Text",
                     common::LocalizationUtil::instance->GetOperationText(bm->stageData->Operation));
    kit::SetText(object(), "inGamePause/btnBase01/Button01/Text", kit::Gui(goBackTxtId));
    kit::SetText(object(), "inGamePause/btnBase02/Button02/Text", kit::Gui(resumeTxtId));
}

void BattlePauseModalManager::OnEnable() {
    // Cleared on each showing, so an earlier leave cannot keep the convoy silent after a resume.
    isChangeScene = false;
    ResultModal::OnEnable();
    SetSubMission();
    SetConvoySound(false);
}

void BattlePauseModalManager::OnDisable() {
    ResultModal::OnDisable();
    if (!isChangeScene) SetConvoySound(true);
}

void BattlePauseModalManager::SetConvoySound(bool on) {
    if (auto* bm = BattleManager::instance.Get())
        for (auto& o : bm->sfxEConvoy)
            if (o) o->SetActive(on);
}

void BattlePauseModalManager::Update() {
    auto* bm = BattleManager::instance.Get();
    if (bm && bm->currentBattleState != FightState::Paused) Hide();
}

void BattlePauseModalManager::SetSubMission() {
    auto* missions = battle::SubMissionManager::instance.Get();
    // With two missions, check01 and check02 are shown and filled, while check03 is hidden and
    // skipped.
    for (int i = 0; i < 3; ++i) {
        std::string row = fmt::format("inGamePause/check0{}", i + 1);
        bool has = missions && i < static_cast<int>(missions->missionDatas.size());
        kit::Show(object(), row, has);
        if (!has) continue;
        auto& m = missions->missionDatas[i];
        kit::SetText(object(), row + "/Text", m.missionText);
        kit::Show(object(), row + "/On", m.isSuccess);
    }
}

void BattlePauseModalManager::OnExit() {
    if (auto* bm = BattleManager::instance.Get()) bm->currentBattleState = FightState::InBattle;
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

void BattlePauseModalManager::OnSceneMove() {
    if (!HasSceneManager()) return;
    // Set before the scene changes, because OnDisable reads it to decide whether the convoy sounds
    // come back on.
    isChangeScene = true;
    // Restored before leaving, so the stopped time of the pause is not carried along.
    engine::Time::SetTimeScale(1);
    if (kit::TutorialPhase() != 0)
        shell::MgmtScene::instance->OnPushHistory(2, true);
    else
        shell::MgmtScene::instance->OnPopHistory();
    kit::Sfx(data::SFXKeyEnumData::OK);
}

} // namespace campaign
