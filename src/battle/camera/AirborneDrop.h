#pragma once
/// AirborneDrop: the show of an airborne call, under the company's rig: the transport's pass, the
/// jump and the chute. The company is on the field from the call on and fights as any ally; only
/// its figure is hidden until the trooper under the chute touches down.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class AirborneDrop : public engine::Component {
public:
    static void Describe(engine::Type<AirborneDrop>& type) {
        type.Operation("OnLanded", &AirborneDrop::OnLanded);
        type.Operation("OnDropEnd", &AirborneDrop::OnDropEnd);
    }

    /// Starts the show from its beginning and hides the figure it stands in for.
    void Play();
    /// Clip events: the figure takes over from the trooper; the show's last frame.
    void OnLanded();
    void OnDropEnd();

    void OnDisable() override { ShowFigure(true); }

private:
    void ShowFigure(bool on);
};

} // namespace battle
