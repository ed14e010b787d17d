#include "shell/loading/UpdatePopupManager.h"

#include "platform/Services.h"
#include "shell/audio/AudioManager.h"

namespace shell {

void UpdatePopupManager::OnGoToAppStore() {
    AudioManager::Play(data::SFXKeyEnumData::OK);
    platform::Services::Get().Opener().Open(storeAddress);
}

void UpdatePopupManager::OnAnimEvtPlaySFX(int sfxKey) {
    AudioManager::Play(static_cast<data::SFXKeyEnumData>(sfxKey));
}

} // namespace shell
