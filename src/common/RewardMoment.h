#pragma once
/// RewardMoment: a reward's moment over the screen that gave it (the Kit's RewardBurst template):
/// rays, a glow and twinkles around the prize's picture, played once on real time, then gone.
/// It only shows; what was won is already in the records when it plays.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string_view>

namespace common {

class RewardMoment : public engine::Component {
public:
    static void Describe(engine::Type<RewardMoment>& type) {
        type.Operation("OnRevealEnd", &RewardMoment::OnRevealEnd);
    }

    /// Plays the moment from its start with the prize's sprite (an atlas name).
    void Show(std::string_view prizeSprite);
    /// The clip's last event: the moment folds away.
    void OnRevealEnd();
};

} // namespace common
