#pragma once
/// SandGlassStartManager: the hourglass that turns over when the player starts a new day of
/// missions. Its clip reports when it has run out, and whoever turned it learns of it then.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <functional>

namespace common {

class SandGlassStartManager : public engine::Component {
public:
    static void Describe(engine::Type<SandGlassStartManager>& type) {
        type.Operation("OnAnimPlaySFX", &SandGlassStartManager::OnAnimPlaySFX);
        type.Operation("OnAnimResetState", &SandGlassStartManager::OnAnimResetState);
    }

    /// Plays a sound effect by key; the sound service installs it, so this folder needs none of it.
    static inline std::function<void(int sfxKey)> playSound;

    bool isAnimPlaying = false;
    std::function<void()> action;

    void OnAnimPlaySFX(int sfxKey);
    void OnStartPlaying(std::function<void()> onEnd);
    /// The clip's last frame.
    void OnAnimResetState();
};

} // namespace common
