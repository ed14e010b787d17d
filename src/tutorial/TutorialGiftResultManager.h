#pragma once
/// TutorialGiftResultManager: sits on the step that sums up the gifts given so far; its pop-in
/// clip rings the reward chime through here.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace tutorial {

class TutorialGiftResultManager : public engine::Component {
public:
    static void Describe(engine::Type<TutorialGiftResultManager>& type) {
        type.Operation("OnSoundPlay", &TutorialGiftResultManager::OnSoundPlay);
    }

    /// Plays the effect the clip names by its key.
    void OnSoundPlay(int key);
};

} // namespace tutorial
