#pragma once
/// RewardFlyingItemManager: a claimed reward's icon on its way from the mission row to the
/// officer's strongbox. Each step it covers a fixed share of the distance left, and it vanishes
/// as it reaches the box, which tells the officer he has caught it.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

#include <string>

namespace economy::daily {

class RewardFlyingItemManager : public engine::Component {
public:
    static void Describe(engine::Type<RewardFlyingItemManager>& type) {
        type.Field("speed", &RewardFlyingItemManager::speed);
    }

    bool isStart = false;
    engine::Ref<engine::ui::Image> img;
    float speed = 8;
    engine::Ref<engine::Object> safeBackRT;
    engine::Ref<engine::Animator> animPerson;
    std::string paramAnimPerson;

    void Awake() override;
    void FixedUpdate() override;

    void SetImage(const std::string& sprite);
    void OnSetAnimPerson(engine::Animator* anim, const std::string& animParam);
    /// Moves the icon under `holder` where it stands on screen, and sets it flying.
    void Launch(engine::Object& holder);
};

} // namespace economy::daily
