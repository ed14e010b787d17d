/*
 * Follows each pointer from down to up and calls the handlers found by walking up from the object
 * hit. A down records the pressed handler and a possible drag handler in shared static state;
 * moves and the up then work from that record instead of hit-testing for a new target. Layout runs
 * before each event, because hit-testing reads the rects it produces. ReachOf answers the reverse
 * question, whether a given object can be touched, with the same hit test. Callbacks may destroy
 * widgets, so components are held through Ref.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

#include <map>

namespace engine::ui {

namespace {

struct Pointer {
    Ref<Component> press; // the handler that took the down
    // Chosen at the down and promoted to `drag` once the pointer has moved far enough.
    Ref<Component> dragCandidate;
    Ref<Component> drag;
    bool dragging = false;
    // Cleared when a drag starts by crossing the threshold, so that releasing afterwards doesn't
    // click.
    bool eligibleForClick = true;
    PointerData data;
};

struct State {
    std::map<int, Pointer> pointers;
    Ref<Object> selected;
};

State& S() {
    static State s;
    return s;
}

// The threshold is in canvas units, so it grows with the window: at a scale of 1.5, 10 units are
// 15 pixels. Without a canvas the scale counts as 1.
float DragThresholdPixels(Canvas* canvas) {
    return EventSystem::kDragThreshold * (canvas ? canvas->Space().scale : 1.0f);
}

PointerHandler* AsHandler(Component* c) {
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// Returns the nearest match going up from `from`, which lets a touch on a label reach the button
// holding it. Disabled components are passed over, and a null `from` gives null.
template <class Pred> Component* FindHandler(Object* from, Pred wants) {
    for (Object* o = from; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && wants(*h))
                return c.get();
    return nullptr;
}

// The rect's bounding box in window pixels.
Rect WindowRect(const Object& o, const Canvas& canvas, const CanvasSpace& space) {
    // All four corners are mapped, as a rotated rect's extremes can lie at any of them.
    Affine m = canvas.ToCanvas(o);
    const Rect& r = o.transform.rect;
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                 m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : c) {
        Vec2 w = space.ToWindow(p);
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Takes the point into the object's local space rather than using a bounding box, so rotated and
// scaled rects are tested exactly.
bool Inside(const Object& o, const Canvas& canvas, Vec2 canvasPoint) {
    Vec2 local = canvas.ToCanvas(o).Inverse().Apply(canvasPoint);
    return o.transform.rect.Contains(local);
}

bool TakesTouches(const Object& o) {
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->raycastTarget) return true;
    return false;
}

// Children are tried last to first, before the object itself, the reverse of drawing order. They
// are tried even when the point is outside this object's rect, since a child may reach beyond its
// parent; only an enabled mask rules out the whole subtree.
Object* HitInTree(Object& o, const Canvas& canvas, Vec2 p) {
    if (!o.ActiveInHierarchy()) return nullptr;
    if (auto* mask = o.Get<RectMask>(); mask && mask->enabled() && !Inside(o, canvas, p)) return nullptr;
    auto& children = o.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Object* hit = HitInTree(**it, canvas, p)) return hit;
    return TakesTouches(o) && Inside(o, canvas, p) ? &o : nullptr;
}

bool Raycasts(const Canvas& canvas) {
    auto* r = canvas.object().Get<GraphicRaycaster>();
    return r && r->enabled();
}

void Down(const PointerEvent& e) {
    auto& s = S();
    Pointer p;
    p.data.id = e.id;
    p.data.position = p.data.pressPosition = e.position;
    Object* hit = EventSystem::HitTest(e.position);
    Component* press = FindHandler(hit, [](PointerHandler&) { return true; });
    p.press = press;
    p.dragCandidate = FindHandler(hit, [](PointerHandler& h) { return h.WantsDrag() || h.WantsPressDrag(); });
    // A press that finds no handler clears the selection.
    s.selected = press ? &press->object() : nullptr;
    // Stored before any callback runs, so IsPressed already answers true inside OnPointerDown.
    s.pointers[e.id] = p;
    if (auto* h = AsHandler(press)) {
        Ref<Component> keep(press);
        World::RunCallback(*press, "OnPointerDown", [&] { h->OnPointerDown(p.data); });
        // OnPointerDown may have destroyed the component; `keep` then reads as null and `h` must
        // not be touched.
        if (keep && h->WantsPressDrag()) {
            // A press drag starts at once, without the threshold. It is recorded on the stored
            // pointer, as `p` is only a local copy. eligibleForClick stays true here, so the
            // release can still click.
            auto& live = s.pointers[e.id];
            live.drag = press;
            live.dragging = true;
            World::RunCallback(*press, "OnBeginDrag", [&] { h->OnBeginDrag(live.data); });
        }
    }
}

void Move(const PointerEvent& e) {
    auto& s = S();
    auto it = s.pointers.find(e.id);
    if (it == s.pointers.end()) return;
    Pointer& p = it->second;
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    if (!p.dragging) {
        Component* candidate = p.dragCandidate.Get();
        Canvas* canvas = candidate ? Canvas::Of(candidate->object()) : nullptr;
        float threshold = DragThresholdPixels(canvas);
        // Measured from where the press began, not from the last move, so many small steps add up
        // to a drag. The event that crosses the threshold sends OnBeginDrag and then OnDrag.
        if (!candidate || (e.position - p.data.pressPosition).Length() < threshold) return;
        // A drag taken over by a scroll view cancels the button it started on.
        if (Component* press = p.press.Get(); press && press != candidate) {
            auto* h = AsHandler(press);
            World::RunCallback(*press, "OnPointerUp", [&] { h->OnPointerUp(p.data); });
            p.press.Reset();
        }
        p.eligibleForClick = false;
        p.dragging = true;
        p.drag = candidate;
        auto* h = AsHandler(candidate);
        World::RunCallback(*candidate, "OnBeginDrag", [&] { h->OnBeginDrag(p.data); });
    }
    if (Component* d = p.drag.Get()) {
        auto* h = AsHandler(d);
        World::RunCallback(*d, "OnDrag", [&] { h->OnDrag(p.data); });
    }
}

void Up(const PointerEvent& e) {
    auto& s = S();
    auto it = s.pointers.find(e.id);
    if (it == s.pointers.end()) return;
    // Copied and erased before the callbacks, so the pointer no longer counts as pressed while
    // they run and they may change the map freely.
    Pointer p = it->second;
    s.pointers.erase(it);
    p.data.delta = e.position - p.data.position;
    p.data.position = e.position;
    if (Component* press = p.press.Get()) {
        auto* h = AsHandler(press);
        Ref<Component> keep(press);
        World::RunCallback(*press, "OnPointerUp", [&] { h->OnPointerUp(p.data); });
        if (keep && p.eligibleForClick && press->IsActiveAndEnabled()) {
            Object* hit = EventSystem::HitTest(e.position);
            // A click needs the release to resolve to the same handler as the press. Sliding off a
            // button cancels it, while moving from its label to its background doesn't.
            if (FindHandler(hit, [](PointerHandler&) { return true; }) == press)
                World::RunCallback(*press, "OnClick", [&] { h->OnClick(p.data); });
        }
    }
    if (Component* d = p.drag.Get()) {
        auto* h = AsHandler(d);
        World::RunCallback(*d, "OnEndDrag", [&] { h->OnEndDrag(p.data); });
    }
}

// The wheel keeps no pointer record: it goes to whatever wants it under the position now, and
// leaves presses and drags alone.
void Wheel(const PointerEvent& e) {
    Object* hit = EventSystem::HitTest(e.position);
    Component* c = FindHandler(hit, [](PointerHandler& h) { return h.WantsWheel(); });
    if (!c) return;
    PointerData data;
    data.id = e.id;
    data.position = e.position;
    data.wheel = e.wheel;
    auto* h = AsHandler(c);
    World::RunCallback(*c, "OnWheel", [&] { h->OnWheel(data); });
}

} // namespace

void EventSystem::Process() {
    for (auto& e : Input::TakePointerEvents())
        Dispatch(e);
}

void EventSystem::Dispatch(const PointerEvent& e) {
    // What was moved since the last layout is hit where it now is.
    RectLayout::LayoutAll();
    switch (e.kind) {
    case PointerEvent::Down:
        // A second down on the same pointer without an up: finish the first press.
        if (S().pointers.contains(e.id)) Up(e);
        Down(e);
        break;
    case PointerEvent::Move:
        Move(e);
        break;
    case PointerEvent::Up:
        Up(e);
        break;
    case PointerEvent::Wheel:
        Wheel(e);
        break;
    }
}

Object* EventSystem::HitTest(Vec2 px) {
    auto canvases = Canvas::AllInDrawOrder();
    // Reversed so the top canvas is asked first. One without an enabled raycaster, or with nothing
    // hit at the point, lets the touch through to the canvas below.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& c = **it;
        if (!Raycasts(c)) continue;
        CanvasSpace space = c.Space();
        if (!space.viewport.Contains(px)) continue;
        if (Object* hit = HitInTree(c.object(), c, space.ToCanvas(px))) return hit;
    }
    return nullptr;
}

// Tests run from hidden through clipped and off-window to covered, and the first that applies
// decides the kind. `point` is set only once some part is known to be visible.
EventSystem::Reach EventSystem::ReachOf(Object& o) {
    Reach reach;
    if (!o.ActiveInHierarchy()) return reach;
    Canvas* canvas = Canvas::Of(o);
    if (!canvas || !canvas->IsActiveAndEnabled()) return reach;
    RectLayout::LayoutAll();
    CanvasSpace space = canvas->Space();
    Vec2 window = Canvas::WindowSize();
    const Rect windowRect{0, 0, window.x, window.y};
    // A mask around it (a scroll view's viewport) is asked first: what it scrolled away is meant
    // to be out of reach, wherever it lies.
    Rect visible = WindowRect(o, *canvas, space);
    for (Object* p = o.Parent(); p; p = p->Parent())
        if (auto* mask = p->Get<RectMask>(); mask && mask->enabled())
            visible = Intersect(visible, WindowRect(*p, *canvas, space));
    // An object whose own rect is empty ends here too, even with no mask around it.
    if (visible.w <= 0 || visible.h <= 0) {
        reach.kind = Reach::Clipped;
        return reach;
    }
    visible = Intersect(visible, Intersect(space.viewport, windowRect));
    if (visible.w <= 0 || visible.h <= 0) {
        reach.kind = Reach::OffWindow;
        return reach;
    }
    // An object spanning x 1200 to 1400 in a 1280 wide window is visible from 1200 to 1280, so its
    // point is at x 1240.
    reach.point = visible.Center();
    Object* hit = HitTest(reach.point);
    // The touch must land on the object, inside it, or on what holds it with nothing above.
    if (hit && (hit == &o || hit->IsDescendantOf(o) || o.IsDescendantOf(*hit))) {
        reach.kind = Reach::Reached;
        return reach;
    }
    reach.kind = Reach::Covered;
    reach.cover = hit;
    // The cover, or what holds it without holding the object, may be a shade over everything.
    for (Object* p = hit; p && !reach.coverFills; p = p->Parent())
        reach.coverFills = !o.IsDescendantOf(*p) && TakesTouches(*p) && FillsWindow(*p);
    return reach;
}

bool EventSystem::FillsWindow(const Object& o) {
    Canvas* canvas = Canvas::Of(o);
    if (!canvas) return false;
    Vec2 window = Canvas::WindowSize();
    Rect r = WindowRect(o, *canvas, canvas->Space());
    // One pixel of slack on each side absorbs rounding: in a 1280 wide window, a rect from 1 to
    // 1279 still fills it.
    return r.x <= 1 && r.y <= 1 && r.XMax() >= window.x - 1 && r.YMax() >= window.y - 1;
}

std::optional<Vec2> EventSystem::TapPoint(Object& o) {
    Reach reach = ReachOf(o);
    if (reach.kind != Reach::Reached) return std::nullopt;
    return reach.point;
}

Object* EventSystem::Selected() {
    return S().selected.Get();
}

void EventSystem::SetSelected(Object* object) {
    S().selected = object;
}

// Compares with the object carrying the pressed handler, not the graphic that was hit. It turns
// false when another handler takes over the drag, as that resets `press`.
bool EventSystem::IsPressed(const Object& o) {
    for (auto& [id, p] : S().pointers)
        if (Component* c = p.press.Get(); c && &c->object() == &o) return true;
    return false;
}

void EventSystem::Reset() {
    S().pointers.clear();
    S().selected.Reset();
}

} // namespace engine::ui
