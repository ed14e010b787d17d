/*
 * Keeps one callback from the start of the clip to its last event. The flag drops before the
 * callback runs, so the callback already finds the hourglass still; an empty callback is skipped.
 */
#include "shell/audio/SandGlassStartManager.h"

#include "shell/audio/AudioManager.h"

namespace shell {

void SandGlassStartManager::OnStartPlaying(std::function<void()> onEnd) {
    isAnimPlaying = true;
    action = std::move(onEnd);
}

void SandGlassStartManager::OnAnimPlaySFX(int sfxKey) {
    AudioManager::Play(static_cast<data::SFXKeyEnumData>(sfxKey));
}

void SandGlassStartManager::OnAnimResetState() {
    isAnimPlaying = false;
    if (action) action();
}

} // namespace shell
