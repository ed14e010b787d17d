#pragma once
/// AnimEvtManager: lets a clip play an effect or fold away the panel it belongs to at a set
/// moment, with no screen code of its own.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class AnimEvtManager : public engine::Component {
public:
    static void Describe(engine::Type<AnimEvtManager>& type) {
        type.Operation("PlaySound", &AnimEvtManager::PlaySound);
        type.Operation("OnDisableParent", &AnimEvtManager::OnDisableParent);
    }

    void PlaySound(int sfxKey);
    /// Hides the parent of this object (the panel a closing clip has just folded).
    void OnDisableParent();
};

} // namespace shell
