#pragma once
/// FloatingTxt: a short-lived text that rises, slowing as it goes, and removes itself.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class FloatingTxt : public engine::Component {
public:
    static void Describe(engine::Type<FloatingTxt>& type) { type.Field("upSpeed", &FloatingTxt::upSpeed); }

    float upSpeed = 5;

    void Start() override;
    void Update() override;

private:
    engine::Routine CoRemove();
};

/// The rising speed one frame later: it slows by a tenth every frame, whatever the frame's length.
float SlowedRise(float upSpeed);

} // namespace battle
