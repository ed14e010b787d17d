#include "shell/loading/UpdatePopupManager.h"

#include "shell/OpenLink.h"
#include "shell/audio/AudioManager.h"

namespace shell {

void UpdatePopupManager::OnGoToAppStore() {
    AudioManager::Play(data::SFXKeyEnumData::OK);
    // A desktop without a store (or a browser) says so rather than leaving the button dead.
    OpenLink(storeAddress);
}

void UpdatePopupManager::OnAnimEvtPlaySFX(int sfxKey) {
    AudioManager::Play(static_cast<data::SFXKeyEnumData>(sfxKey));
}

} // namespace shell
