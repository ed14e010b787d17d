#pragma once
/// Slider: a value between `min` and `max` set by pressing or dragging along its rect (left to
/// right, or bottom to top when `vertical`). Its `fill` image is filled to the value and its
/// `handle` placed there. `onValueChanged` gets each new value, `onEndDrag` the value at release.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace engine::ui {

class Image;

class Slider : public Component, public PointerHandler {
public:
    static void Describe(Type<Slider>& type);

    float min = 0, max = 1, value = 0;
    bool wholeNumbers = false;
    bool vertical = false;
    bool interactable = true;
    Ref<Image> fill;
    Ref<Object> handle;
    std::string onValueChanged, onEndDrag;

    void SetValue(float v, bool notify = true);
    void Set(float v) { SetValue(v); }
    float NormalizedValue() const;

    bool WantsPressDrag() const override { return interactable; }
    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;
    void LateUpdate() override;
    void OnEnable() override { LateUpdate(); }

private:
    void SetFromPointer(const PointerData& data);
};

} // namespace engine::ui
