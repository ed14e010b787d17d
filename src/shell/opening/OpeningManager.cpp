/*
 * Shows and hides the story's pop-ups by index and leaves the story on the start button.
 * OnStartGame records the story as watched and saves before it decides between moving to the save
 * slots and hiding the story.
 */
#include "shell/opening/OpeningManager.h"

#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/AppUpdateManager.h"
#include "shell/scenes/MgmtScene.h"

namespace shell {

using data::GlobalState;

void OpeningManager::OnShowPopup(int popupIdx) {
    // An index outside the list is ignored, with no sound.
    if (popupIdx < 0 || popupIdx >= static_cast<int>(popups.size())) return;
    popups[static_cast<size_t>(popupIdx)]->SetActive(true);
    AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void OpeningManager::OnHidePopup(int popupIdx) {
    if (popupIdx < 0 || popupIdx >= static_cast<int>(popups.size())) return;
    popups[static_cast<size_t>(popupIdx)]->SetActive(false);
    AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void OpeningManager::OnStartGame() {
    // Set only once a scene move is requested, so a second press can't request it again, while a
    // press that merely hid the story doesn't block a later one.
    if (isStarting_) return;
    GlobalState::userStatus->SetIsDoneOpeningWatch(true);
    save::UserStatus::ForceSaveData();
    if (AnalyticsManager::instance) AnalyticsManager::instance->OnSetTutorialBegin();
    // Loading is also "finished" when an update is demanded; then the story only steps aside so
    // the update popup keeps the player out.
    bool updateDemanded = AppUpdateManager::instance && AppUpdateManager::instance->needUpdate;
    if (GlobalState::isFinishedLoading && !updateDemanded && MgmtScene::instance) {
        isStarting_ = true;
        MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::SaveSlot), true);
    } else {
        // Also reached when loading is unfinished or there is no scene manager.
        openingT->SetActive(false);
    }
}

} // namespace shell
