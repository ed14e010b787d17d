/*
 * Both buttons share isClicked, so after one accepted press further presses do nothing until
 * OnEnable clears it. A press without a scene manager returns before setting it.
 */
#include "shell/scenes/CloseManager.h"

#include "shell/audio/AudioManager.h"
#include "shell/scenes/MgmtScene.h"

namespace shell {

void CloseManager::OnClose() {
    if (isClicked || !MgmtScene::instance) return;
    isClicked = true;
    MgmtScene::instance->OnPopHistory();
    AudioManager::Play(data::SFXKeyEnumData::OK);
}

void CloseManager::OnMoveLobby() {
    if (isClicked || !MgmtScene::instance) return;
    isClicked = true;
    MgmtScene::instance->MoveScene(static_cast<int>(data::SceneEnumData::Lobby));
    AudioManager::Play(data::SFXKeyEnumData::OK);
}

} // namespace shell
