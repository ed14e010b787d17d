/*
 * The restore warning's two buttons are passed to the shared instances that do the work; a press
 * does nothing when its target is absent.
 */
#include "shell/cloud/ModalGameDataManager.h"

#include "engine/scene/Object.h"
#include "shell/cloud/GameDataManager.h"
#include "shell/settings/SettingAchieveManager.h"

namespace shell {

void ModalGameDataManager::OnOK() {
    if (auto* manager = GameDataManager::instance.Get()) manager->OnCloudStorageLoadData();
}

void ModalGameDataManager::OnClose() {
    if (auto* screen = SettingAchieveManager::instance.Get(); screen && screen->gamedataWarningModal)
        screen->gamedataWarningModal->SetActive(false);
}

} // namespace shell
