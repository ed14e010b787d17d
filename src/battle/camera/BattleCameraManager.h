#pragma once
/// BattleCameraManager: the battle camera. It follows the commander across the background, within
/// limits half a view short of the background's edges, and shakes on request (hits on the
/// commander, the biggest anger skill). The background's edges are also the commander's walls.

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class BattleCameraManager : public engine::Component {
public:
    static void Describe(engine::Type<BattleCameraManager>& type);
    static inline engine::Ref<BattleCameraManager> instance;

    float worldCameraHalfWidth = 0;
    float limitLeft = -15;
    float limitRight = 15;
    float smoothFactor = 0.5f;
    engine::Ref<engine::Object> playerTransform;
    bool isShake = false;
    float bgBoundLeft = -20;
    float bgBoundRight = 20;
    engine::Ref<engine::Object> mainCamera;
    bool canCheck = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;

    void OnShake(float time, float amount);
    void ResetCameraPos();
    engine::Routine CoShake(float time, float amount);

private:
    engine::Routine CoMeasure();
    bool CommanderInside(float& x) const;
    engine::RoutineHandle shake;
};

/// The engine's vector slerp: turns `from` towards `to` by `t` of the angle between them and
/// blends their lengths linearly.
engine::Vec3 Slerp(engine::Vec3 from, engine::Vec3 to, float t);

} // namespace battle
