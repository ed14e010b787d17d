#pragma once
/// SandGlassStartManager: sits on the hourglass that turns when a day's missions begin. The
/// caller hands it what to do once the hourglass has finished; the clip's last event runs it.
/// While `isAnimPlaying` is set the hourglass is still turning.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <functional>

namespace shell {

class SandGlassStartManager : public engine::Component {
public:
    static void Describe(engine::Type<SandGlassStartManager>& type) {
        type.Operation("OnAnimPlaySFX", &SandGlassStartManager::OnAnimPlaySFX);
        type.Operation("OnAnimResetState", &SandGlassStartManager::OnAnimResetState);
    }

    bool isAnimPlaying = false;
    std::function<void()> action;

    /// Marks the hourglass as turning and remembers what to run when it stops.
    void OnStartPlaying(std::function<void()> onEnd);
    void OnAnimPlaySFX(int sfxKey);
    /// The clip's end: the hourglass is still again, and the remembered action runs.
    void OnAnimResetState();
};

} // namespace shell
