#pragma once
/// ResultModal: what every result and pause screen of the battle shares: game time stops while it
/// is shown and runs again when it hides, and its labels are filled once when the battle starts.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace campaign {

class ResultModal : public engine::Component {
public:
    virtual void SetUITexts() {}
    void OnEnable() override;
    void OnDisable() override;
    void Hide() { object().SetActive(false); }
    /// Leaves for another scene: time runs again first, and the pooled effects stop.
    static void MoveScene(int sceneIdx, bool clearPool = true);
    static bool HasSceneManager();
};

} // namespace campaign
