/*
 * Turns pointer positions into a value through the bar's own rect, and places the handle by
 * anchors that are fractions of the track. The handle can travel 1 - size, so it starts at value *
 * (1 - size). OnPointerDown must set grab_ before OnDrag uses it.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/Binding.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine::ui {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Field("value", &Scrollbar::value);
    type.Field("handleSize", &Scrollbar::handleSize);
    type.Field("vertical", &Scrollbar::vertical);
    type.Field("handle", &Scrollbar::handle);
    type.BindingField("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::SetValue(float v, bool notify) {
    v = std::isfinite(v) ? Clamp01(v) : 0;
    if (v == value) return;
    value = v;
    // Moves the handle at once, before any listener hears of the value.
    LateUpdate();
    if (notify) Fire(object(), onValueChanged, value);
}

float Scrollbar::PointerT(const PointerData& data) const {
    Canvas* canvas = Canvas::Of(object());
    if (!canvas) return 0;
    Vec2 local = canvas->ToCanvas(object()).Inverse().Apply(canvas->Space().ToCanvas(data.position));
    const Rect& r = object().transform.rect;
    return vertical ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
}

void Scrollbar::OnPointerDown(const PointerData& data) {
    float size = Clamp01(handleSize);
    float start = value * (1 - size);
    float t = PointerT(data);
    // Held on the handle, it moves with the pointer; on the track, the handle jumps there.
    fromHandle_ = t >= start && t <= start + size;
    // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6. Pressing at 0.45 gives grab_ 0.05
    // and leaves the value alone; pressing at 0.9 gives 0.1 and a value of 0.8 / 0.8 = 1.
    grab_ = fromHandle_ ? t - start : size / 2;
    OnDrag(data);
}

void Scrollbar::OnDrag(const PointerData& data) {
    float size = Clamp01(handleSize);
    // A full-length handle has no travel, and the division below would be by zero.
    if (size >= 1) return;
    SetValue((PointerT(data) - grab_) / (1 - size));
}

void Scrollbar::LateUpdate() {
    auto* h = handle.Get();
    if (!h) return;
    float size = Clamp01(handleSize);
    float start = Clamp01(value) * (1 - size);
    Transform& t = h->transform;
    if (vertical) {
        t.anchorMin = {0, start};
        t.anchorMax = {1, start + size};
    } else {
        t.anchorMin = {start, 0};
        t.anchorMax = {start + size, 1};
    }
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

} // namespace engine::ui
