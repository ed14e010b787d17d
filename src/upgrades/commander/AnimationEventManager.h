#pragma once
/// AnimationEventManager: sits on the forge engineer and takes his clips' events: the end of a
/// reaction to a gift hands the gift number back, so the next gift is seen again.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace upgrades {

class AnimationEventManager : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEventManager>& type) {
        using M = AnimationEventManager;
        type.Field("targetAnimator", &M::targetAnimator);
        type.Operation("SetDefaultEngineerState", &M::SetDefaultEngineerState);
        type.Operation("SetDefaultRdcState", &M::SetDefaultRdcState);
        type.Operation("SetLvUpState", &M::SetLvUpState);
        type.Operation("SetPuddingState", &M::SetPuddingState);
        type.Operation("SetCatFoodState", &M::SetCatFoodState);
    }

    engine::Ref<engine::Animator> targetAnimator;

    void Awake() override {
        if (!targetAnimator) targetAnimator = object().Get<engine::Animator>();
    }
    void SetDefaultEngineerState(int stateVal) { Set("puddingstatus", stateVal); }
    void SetDefaultRdcState(int stateVal) { Set("catfoodstatus", stateVal); }
    void SetLvUpState() {
        if (targetAnimator && targetAnimator->HasParameter("isLvUp"))
            targetAnimator->SetBool("isLvUp", false);
    }
    void SetPuddingState() {}
    void SetCatFoodState() {}

private:
    void Set(const char* name, int value) {
        if (targetAnimator && targetAnimator->HasParameter(name)) targetAnimator->SetInteger(name, value);
    }
};

} // namespace upgrades
