/*
 * Scrolls by writing the content's anchoredPosition, where x runs from -range to 0 and y from 0 to
 * range; the range is how far the content outgrows the view. Drag, wheel and inertia go through
 * MoveBy, which clamps the result. Drag events build up a smoothed velocity, and LateUpdate spends
 * it once the drag has ended. The signs depend on the top-left hold that Awake sets up.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace engine::ui {

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Child("content", &ScrollView::content, "content");
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("wheelStep", &ScrollView::wheelStep);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    type.Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
    type.Operation("StopMovement", &ScrollView::StopMovement);
}

void ScrollView::Awake() {
    if (auto* c = content.Get()) {
        // Held from the top-left, so a longer content grows downwards and sideways.
        Transform& t = c->transform;
        t.pivot = {0, 1};
        t.anchorMin.y = t.anchorMax.y = 1;
        // A content stretched sideways keeps its anchors, so its width still follows the view; a
        // point anchor moves to the left edge.
        if (t.anchorMin.x == t.anchorMax.x) t.anchorMin.x = t.anchorMax.x = 0;
    }
}

float ScrollView::Scale() const {
    Canvas* canvas = Canvas::Of(object());
    return canvas ? canvas->Space().scale : 1;
}

// Read from the rects the layout last wrote, so a size changed since then does not count yet.
Vec2 ScrollView::ScrollRange() const {
    auto* c = content.Get();
    if (!c) return {};
    const Rect& view = object().transform.rect;
    const Rect& r = c->transform.rect;
    return {std::max(0.0f, r.w - view.w), std::max(0.0f, r.h - view.h)};
}

Vec2 ScrollView::NormalizedPosition() const {
    auto* c = content.Get();
    Vec2 range = ScrollRange();
    if (!c) return {0, 1};
    Vec2 p = c->transform.anchoredPosition;
    // An axis with nothing to scroll reads as its start, 0 for left and 1 for top. With a y range
    // of 300 and p.y at 75, y is 1 - 0.25 = 0.75.
    return {range.x > 0 ? Clamp01(-p.x / range.x) : 0, range.y > 0 ? 1 - Clamp01(p.y / range.y) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    auto* c = content.Get();
    if (!c) return;
    Vec2 range = ScrollRange();
    if (horizontal) c->transform.anchoredPosition.x = -Clamp01(n.x) * range.x;
    if (vertical) c->transform.anchoredPosition.y = (1 - Clamp01(n.y)) * range.y;
    velocity_ = {};
    SyncBars();
}

void ScrollView::MoveBy(Vec2 d) {
    auto* c = content.Get();
    if (!c) return;
    if (horizontal) c->transform.anchoredPosition.x += d.x;
    if (vertical) c->transform.anchoredPosition.y += d.y;
    Clamp();
}

// Works on both axes, even one that is switched off. With a zero range both limits are 0, so
// content that fits is held at the top-left.
void ScrollView::Clamp() {
    auto* c = content.Get();
    if (!c) return;
    Vec2 range = ScrollRange();
    Vec2& p = c->transform.anchoredPosition;
    float x = std::clamp(p.x, -range.x, 0.0f), y = std::clamp(p.y, 0.0f, range.y);
    // Stopped by an end: the flick is spent.
    if (x != p.x) velocity_.x = 0;
    if (y != p.y) velocity_.y = 0;
    p = {x, y};
}

// A touch stops a running flick, even if no drag follows.
void ScrollView::OnPointerDown(const PointerData&) {
    velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerData& data) {
    float s = Scale();
    Vec2 d{data.delta.x / s, -data.delta.y / s}; // window y runs down
    MoveBy(d);
    // The floor keeps a very short frame from giving a huge speed: a move of 10 units counts as at
    // most 1200 a second.
    float dt = std::max(Time::UnscaledDeltaTime(), 1.0f / 120);
    Vec2 v = d / dt;
    // Averaging with the earlier velocity keeps one jerky event from deciding the flick.
    velocity_ = velocity_ * 0.5f + v * 0.5f;
}

void ScrollView::OnEndDrag(const PointerData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::OnWheel(const PointerData& data) {
    velocity_ = {};
    // Vertical wins when both directions are on. A positive wheel.y lowers the content's y,
    // towards the top.
    if (vertical)
        MoveBy({0, -data.wheel.y * wheelStep});
    else
        MoveBy({data.wheel.y * wheelStep, 0});
}

void ScrollView::LateUpdate() {
    float dt = Time::UnscaledDeltaTime();
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        MoveBy(velocity_ * dt);
        // Raising to dt makes the decay independent of the frame rate: at 0.135, two steps of half
        // a second keep about 0.367 each, together 0.135.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        // Decay alone only gets ever closer to zero, so a crawl below one unit a second is cut
        // off.
        if (velocity_.Length() < 1) velocity_ = {};
    }
    // Done at rest too, as the content or the view may have changed size.
    Clamp();
    SyncBars();
}

void ScrollView::SyncBars() {
    Vec2 n = NormalizedPosition();
    auto* c = content.Get();
    const Rect& view = object().transform.rect;
    // A bar the player moved since the last frame steers the content.
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        if (!bar || !c) continue;
        float& last = axis == 0 ? lastBarX_ : lastBarY_;
        float contentLen = axis == 0 ? c->transform.rect.w : c->transform.rect.h;
        float viewLen = axis == 0 ? view.w : view.h;
        // The handle covers the share in view: 200 of 800 gives 0.25.
        bar->handleSize = contentLen > 0 ? Clamp01(viewLen / contentLen) : 1;
        if (last >= 0 && bar->value != last) {
            Vec2 target = n;
            (axis == 0 ? target.x : target.y) = bar->value;
            SetNormalizedPosition(target);
            n = NormalizedPosition();
        }
        bar->SetValue(axis == 0 ? n.x : n.y, false);
        last = bar->value;
    }
}

} // namespace engine::ui
