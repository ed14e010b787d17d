#pragma once
/// Scrollbar: a handle of `handleSize` (0..1 of the track) at `value` (0..1) that the player
/// drags; a scroll view keeps it in step with its content. `vertical` bars read 1 at the top.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace engine::ui {

class Scrollbar : public Component, public PointerHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    float value = 0;
    float handleSize = 0.2f;
    bool vertical = true;
    Ref<Object> handle;
    std::string onValueChanged;

    void SetValue(float v, bool notify = true);
    bool WantsPressDrag() const override { return true; }
    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void LateUpdate() override;

private:
    float grab_ = 0; // where on the handle the pointer holds it, 0..1 of the track
    bool fromHandle_ = false;
    float PointerT(const PointerData& data) const;
};

} // namespace engine::ui
