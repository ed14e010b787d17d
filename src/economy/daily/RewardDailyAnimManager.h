/*
 * Plays one of two named Animator states on its own object when the matching operation is called
 * by name. The animator is looked up once in Awake, and until then both play calls do nothing.
 */
#pragma once
/// RewardDailyAnimManager: the daily-missions help balloon, which pops up and folds away when
/// its clips call for it.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>

namespace economy::daily {

class RewardDailyAnimManager : public engine::Component {
public:
    static void Describe(engine::Type<RewardDailyAnimManager>& type) {
        type.Field("stateNameOn", &RewardDailyAnimManager::stateNameOn);
        type.Field("stateNameOff", &RewardDailyAnimManager::stateNameOff);
        type.Operation("OnAnimBalloonOn", &RewardDailyAnimManager::OnAnimBalloonOn);
        type.Operation("OnAnimBalloonOff", &RewardDailyAnimManager::OnAnimBalloonOff);
        type.Operation("OnAnimBalloonStandby", &RewardDailyAnimManager::OnAnimBalloonStandby);
    }

    engine::Ref<engine::Animator> animBalloon;
    // Both names must match states in the balloon's animator. They are registered as fields, so a
    // scene can replace these defaults.
    std::string stateNameOn = "On[Script]", stateNameOff = "Off[Script]";

    void Awake() override { animBalloon = object().Get<engine::Animator>(); }
    void OnAnimBalloonOn() {
        if (animBalloon) animBalloon->Play(stateNameOn);
    }
    void OnAnimBalloonOff() {
        if (animBalloon) animBalloon->Play(stateNameOff);
    }
    // Does nothing, but stays registered so that a call by this name still finds an operation.
    void OnAnimBalloonStandby() {}
};

} // namespace economy::daily
