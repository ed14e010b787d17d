/*
 * Maps a pointer position to a value, and the value back to the fill and handle. A press and each
 * drag step go through SetFromPointer into SetValue, which limits, stores, shows and announces a
 * new value. LateUpdate draws from `value`, so a write straight to the field shows too, but fires
 * nothing.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Binding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace engine::ui {

void Slider::Describe(Type<Slider>& type) {
    type.Field("min", &Slider::min);
    type.Field("max", &Slider::max);
    type.Field("value", &Slider::value);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("vertical", &Slider::vertical);
    type.Field("interactable", &Slider::interactable);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.BindingField("onValueChanged", &Slider::onValueChanged);
    type.BindingField("onEndDrag", &Slider::onEndDrag);
    type.Operation("Set", &Slider::Set);
}

float Slider::NormalizedValue() const {
    return max > min ? Clamp01((value - min) / (max - min)) : 0;
}

void Slider::SetValue(float v, bool notify) {
    if (!std::isfinite(v)) v = min;
    // std::clamp needs its lower bound first, so the ends are sorted in case `min` is above `max`;
    // NormalizedValue gives 0 then.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    // Moves the fill and handle before the event, so a handler finds them in step with `value`.
    LateUpdate();
    if (notify) Fire(object(), onValueChanged, value);
}

void Slider::SetFromPointer(const PointerData& data) {
    if (!interactable) return;
    Canvas* canvas = Canvas::Of(object());
    if (!canvas) return;
    Vec2 local = canvas->ToCanvas(object()).Inverse().Apply(canvas->Space().ToCanvas(data.position));
    const Rect& r = object().transform.rect;
    float t = vertical ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
    // With min 0, max 10 and a rect starting at x = -100, 200 wide, a press at local x = -50 gives
    // t = 0.25 and the value 2.5, or 3 with `wholeNumbers`.
    SetValue(min + (max - min) * Clamp01(t));
}

void Slider::OnPointerDown(const PointerData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerData& data) {
    SetFromPointer(data);
}

void Slider::OnEndDrag(const PointerData&) {
    if (interactable) Fire(object(), onEndDrag, value);
}

void Slider::LateUpdate() {
    float n = NormalizedValue();
    if (auto* f = fill.Get()) f->fillAmount = n;
    if (auto* h = handle.Get()) {
        Transform& t = h->transform;
        t.anchorMin = t.anchorMax = vertical ? Vec2{0.5f, n} : Vec2{n, 0.5f};
        t.anchoredPosition = {0, 0};
    }
}

} // namespace engine::ui
