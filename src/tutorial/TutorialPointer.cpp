/*
 * Lays the parts of a tutorial step around a control that may live on another canvas. Each
 * LateUpdate finds the control by path, maps its rect into this overlay's units, and places ring,
 * touch area, dim frame, bubble and arrow from that one rect. Without a rect the pointing parts
 * are hidden and the bubble stays where it is. Coordinates start at the lower left corner and y
 * grows upward.
 */
#include "tutorial/TutorialPointer.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace tutorial {

namespace {
constexpr float kArrowGap = 76; // room between the control and the bubble for the arrow
constexpr float kEdge = 12;
} // namespace

void TutorialPointer::Describe(engine::Type<TutorialPointer>& type) {
    type.Field("target", &TutorialPointer::target);
    type.Field("scene", &TutorialPointer::scene);
    type.Field("margin", &TutorialPointer::margin);
    type.Field("bubble", &TutorialPointer::bubble);
}

// Goes from the object's local corners to its canvas, to the window, and from there into the other
// canvas, since the two canvases may scale differently. The result is the upright box around the
// four mapped corners, so a rotated control is still fully covered.
std::optional<engine::Rect> TutorialPointer::RectIn(const engine::Object& object,
                                                    const engine::Object& canvasOwner) {
    auto* from = engine::ui::Canvas::Of(object);
    auto* to = engine::ui::Canvas::Of(canvasOwner);
    if (!from || !to || !object.transform.isRect) return std::nullopt;
    const auto& local = object.transform.rect;
    auto toCanvas = from->ToCanvas(object);
    auto fromSpace = from->Space(), toSpace = to->Space();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner :
         {engine::Vec2{local.x, local.y}, engine::Vec2{local.x + local.w, local.y},
          engine::Vec2{local.x, local.y + local.h}, engine::Vec2{local.x + local.w, local.y + local.h}}) {
        auto p = toSpace.ToCanvas(fromSpace.ToWindow(toCanvas.Apply(corner)));
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return engine::Rect{minX, minY, maxX - minX, maxY - minY};
}

engine::Object* TutorialPointer::FindTarget(const std::string& path) {
    auto slash = path.find('/');
    auto* first = engine::World::Get().Find(path.substr(0, slash));
    if (!first || slash == std::string::npos) return first;
    std::string rest = path.substr(slash + 1);
    if (auto* o = first->Find(rest)) return o;
    // When the exact path fails, only its last name is searched for, at any depth under the first
    // object: for "A/B/C" that is C below A, whatever B was.
    return first->FindDeep(rest.substr(rest.rfind('/') == std::string::npos ? 0 : rest.rfind('/') + 1));
}

std::optional<engine::Rect> TutorialPointer::TargetRect() const {
    if (target.empty()) return std::nullopt;
    auto* o = FindTarget(target);
    if (!o || !o->ActiveInHierarchy()) return std::nullopt;
    // Read where the control is this frame, not where the last drawing left it.
    if (auto* canvas = engine::ui::Canvas::Of(*o)) engine::ui::RectLayout::Layout(*canvas);
    auto r = RectIn(*o, object());
    // A control not laid out yet (its screen still fading in) has no place to point at.
    if (!r || r->w <= 0 || r->h <= 0) return std::nullopt;
    return r;
}

engine::Rect TutorialPointer::BubbleRect(const engine::Rect& t, engine::Vec2 size, engine::Vec2 canvas,
                                         float hanging) {
    float cx = t.x + t.w / 2;
    // The inner max keeps the upper bound from falling below kEdge when the bubble is wider than
    // the canvas, as clamp needs ordered bounds.
    float x = std::clamp(cx - size.x / 2, kEdge, std::max(kEdge, canvas.x - size.x - kEdge));
    float above = t.y + t.h + kArrowGap + hanging, below = t.y - kArrowGap - size.y;
    bool roomAbove = above + size.y <= canvas.y - kEdge, roomBelow = below - hanging >= kEdge;
    float y;
    // With room on both sides the control's height decides. On a 600 high canvas a control at y
    // 100, 50 high, has its middle at 125, below 300, so a bubble with nothing hanging goes above,
    // at 100 + 50 + 76 = 226.
    if (roomAbove && (!roomBelow || t.y + t.h / 2 < canvas.y / 2))
        y = above;
    else if (roomBelow)
        y = below;
    else {
        // No room above or below (a tall control): beside it, on the wider side.
        float left = t.x - kArrowGap - size.x, right = t.x + t.w + kArrowGap;
        x = (t.x > canvas.x - (t.x + t.w)) ? std::max(kEdge, left)
                                           : std::min(right, canvas.x - size.x - kEdge);
        y = std::clamp(t.y + t.h / 2 - size.y / 2, kEdge, canvas.y - size.y - kEdge);
    }
    return {x, y, size.x, size.y};
}

void TutorialPointer::Place(const char* child, const engine::Rect& r) {
    auto* o = object().Find(child);
    if (!o) return;
    auto& t = o->transform;
    // Both anchors and the pivot go to the lower left corner, so that the rect's position and size
    // can be written as they are.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.w, r.h};
    t.MarkDirty();
}

void TutorialPointer::PlaceTimer() {
    // The hold bar runs along the foot of the hold button, wherever the bubble went.
    auto* timer = object().Find("timerBase");
    auto* button = object().Find("tutPopup/btnOK");
    if (!timer || !button || !button->ActiveInHierarchy()) return;
    if (auto* canvas = engine::ui::Canvas::Of(object())) engine::ui::RectLayout::Layout(*canvas);
    // A button at x 300, y 100 and 200 wide gets a bar at x 306, y 84, 188 wide and 12 high,
    // ending 4 units under the button.
    if (auto r = RectIn(*button, object())) Place("timerBase", {r->x + 6, r->y - 16, r->w - 12, 12});
}

void TutorialPointer::LateUpdate() {
    time_ += engine::Time::UnscaledDeltaTime();
    auto rect = TargetRect();
    auto* canvas = engine::ui::Canvas::Of(object());
    if (!canvas) return;
    engine::Vec2 size = canvas->Space().size;
    for (const char* part : {"ring", "arrow", "tap", "dimL", "dimR", "dimT", "dimB"})
        if (auto* o = object().Find(part)) o->SetActive(rect.has_value());
    // Comes before the early return, so the hold bar is also placed in a step that has no control
    // to point at.
    PlaceTimer();
    if (!rect) return;
    engine::Rect r{rect->x - margin, rect->y - margin, rect->w + 2 * margin, rect->h + 2 * margin};
    Place("ring", r);
    Place("tap", r);
    // The dim frame leaves a hole over the control.
    Place("dimL", {0, 0, std::max(0.f, r.x), size.y});
    // The side panels take the full height and the other two only the hole's width, so no two
    // panels overlap and darken twice. The max with 0 stops a negative size when the control
    // reaches past the canvas edge.
    Place("dimR", {r.x + r.w, 0, std::max(0.f, size.x - r.x - r.w), size.y});
    Place("dimB", {r.x, 0, r.w, std::max(0.f, r.y)});
    Place("dimT", {r.x, r.y + r.h, r.w, std::max(0.f, size.y - r.y - r.h)});
    auto* popup = object().Find("tutPopup");
    engine::Vec2 bubbleSize = popup ? popup->transform.sizeDelta : engine::Vec2{0, 0};
    // A hold button hangs half out of the bubble with its bar below it.
    float hanging = popup && popup->Find("btnOK") ? 56.f : 0.f;
    engine::Rect b = BubbleRect(r, bubbleSize, size, hanging);
    if (popup && bubble == "auto") Place("tutPopup", b);
    // The arrow sits in the gap between the bubble and the control and points at the control.
    constexpr float kArrow = 64;
    float bob = 8 * std::sin(time_ * 6);
    bool fromAbove = popup && bubble == "auto" ? b.y > r.y : r.y + r.h / 2 < size.y / 2;
    // True when the bubble's height range lies within the control's, which is how BubbleRect's
    // sideways placement is recognised here; the arrow then moves to that side.
    bool beside = popup && bubble == "auto" && (b.y + b.h <= r.y + r.h && b.y >= r.y - 1);
    float ax = std::clamp(r.x + r.w / 2 - kArrow / 2, 0.f, size.x - kArrow);
    float ay = fromAbove ? r.y + r.h + 4 + bob : r.y - kArrow - 4 - bob;
    float rot = fromAbove ? 0 : 180;
    if (beside) {
        bool left = b.x < r.x;
        ax = left ? r.x - kArrow - 4 - bob : r.x + r.w + 4 + bob;
        ay = r.y + r.h / 2 - kArrow / 2;
        rot = left ? 90 : -90;
    }
    if (auto* arrow = object().Find("arrow")) {
        Place("arrow", {ax, ay, kArrow, kArrow});
        // Place left the pivot in the corner. Moving it to the centre and shifting the position by
        // half the arrow keeps the same box, while the rotation turns the arrow on the spot.
        arrow->transform.pivot = {0.5f, 0.5f};
        arrow->transform.anchoredPosition = {ax + kArrow / 2, ay + kArrow / 2};
        arrow->transform.SetLocalRotation(rot);
    }
}

} // namespace tutorial
