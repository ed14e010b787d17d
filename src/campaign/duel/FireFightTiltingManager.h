#pragma once
/// FireFightTiltingManager: shakes the duel's foreground (the commander, his cannon, the shells and
/// the side buttons) up and down with a white flash when the commander is hit. A new hit restarts
/// the shake from the rest position.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace campaign::duel {

class FireFightTiltingManager : public engine::Component {
public:
    static void Describe(engine::Type<FireFightTiltingManager>& type) {
        type.Child("tiltWrapper", &FireFightTiltingManager::tiltWrapper, "tiltWrapper");
        type.Child("flash", &FireFightTiltingManager::flash, "tiltFlash");
        type.Field("flashTime", &FireFightTiltingManager::flashTime);
        type.Field("camShakeTime", &FireFightTiltingManager::camShakeTime);
        type.Field("camShakeAmount", &FireFightTiltingManager::camShakeAmount);
    }

    static inline engine::Ref<FireFightTiltingManager> instance;

    engine::Ref<engine::Object> tiltWrapper, flash;
    float flashTime = 0.01f, camShakeTime = 0.5f, camShakeAmount = 10;
    bool isShake = false;
    engine::RoutineHandle corutineShake;

    void Awake() override;
    void OnDestroy() override;

    void OnShake(float time, float amount);
    void ResetCameraPos();

private:
    engine::Routine CoShake(float duration, float amplitude);
    engine::Routine CoFlash();
};

} // namespace campaign::duel
