/*
 * Ties the game's time scale to the screen being enabled: 0 while it is shown, 1 once it is
 * disabled or a scene change starts.
 */
#include "campaign/results/ResultModal.h"

#include "common/VexilUtil.h"
#include "engine/core/Time.h"
#include "shell/audio/AudioManager.h"
#include "shell/scenes/MgmtScene.h"

namespace campaign {

void ResultModal::OnEnable() {
    engine::Time::SetTimeScale(0);
}

void ResultModal::OnDisable() {
    engine::Time::SetTimeScale(1);
}

bool ResultModal::HasSceneManager() {
    if (shell::MgmtScene::instance) return true;
    common::VexilUtil::DebugLogError(
        "MgmtScene 인스턴스가 없는 것으로 보아 Loading을 거쳐오지 않은 것이 분명해");
    return false;
}

void ResultModal::MoveScene(int sceneIdx, bool clearPool) {
    engine::Time::SetTimeScale(1);
    // The pool is cleared before the OK sound is requested, so that clearing cannot take the new
    // sound with it.
    if (clearPool && shell::AudioManager::instance) shell::AudioManager::instance->OnClearSFXPool();
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->MoveScene(sceneIdx);
}

} // namespace campaign
