#include "common/SandGlassStartManager.h"

namespace common {

void SandGlassStartManager::OnAnimPlaySFX(int sfxKey) {
    if (playSound) playSound(sfxKey);
}

void SandGlassStartManager::OnStartPlaying(std::function<void()> onEnd) {
    isAnimPlaying = true;
    action = std::move(onEnd);
}

void SandGlassStartManager::OnAnimResetState() {
    isAnimPlaying = false;
    // Taken out first: the action may turn the glass again.
    auto run = std::move(action);
    action = nullptr;
    if (run) run();
}

} // namespace common
