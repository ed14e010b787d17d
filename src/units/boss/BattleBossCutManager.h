#pragma once
/// BattleBossCutManager: sits on a boss's cut-scene template. Its clip's events play the scene's
/// sounds and end it; when the scene is put away the battle music comes back.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace units {

class BattleBossCutManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleBossCutManager>& type) {
        type.Operation("EndCutScene", &BattleBossCutManager::EndCutScene);
        type.Operation("PlaySound", &BattleBossCutManager::PlaySound);
    }

    void EndCutScene();
    void PlaySound(int key);
    void OnDisable() override;
};

} // namespace units
