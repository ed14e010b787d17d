/*
 * Walks each root canvas' object tree and paints its graphics, parents before children. Both entry
 * points lay out first, then set the renderer's clip for the canvas and hand the same rectangle to
 * DrawTree, which narrows it at masks and puts it back afterwards. The clip is renderer-wide
 * state, so both end by clearing it for whatever draws next.
 */
#include "engine/ui/CanvasDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"

#include <optional>

namespace engine::ui {

namespace {

struct Pass {
    const Canvas& canvas;
    CanvasSpace space;
};

// Canvas y points up and window y down, so the rect's top-left corner in canvas space gives the
// smaller window y. The min and fabs keep the size positive when the object is mirrored by a
// negative scale.
Rect MaskRect(const Object& o, const Pass& pass) {
    Affine m = pass.canvas.ToCanvas(o);
    const Rect& r = o.transform.rect;
    Vec2 a = pass.space.ToWindow(m.Apply({r.x, r.y + r.h})),
         b = pass.space.ToWindow(m.Apply({r.x + r.w, r.y}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    // Rects that don't meet give an empty rect rather than nullopt, since nullopt means no
    // clipping at all and would show everything.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `offset` moves this object's own graphics and `childOffset` those below it. A pressed widget
// adds its PressOffset to the latter, so its contents sink while its own graphic stays put; nested
// offsets add up.
void DrawTree(Object& o, const Pass& pass, Vec2 offset, const std::optional<Rect>& clip) {
    if (!o.ActiveInHierarchy()) return;
    Vec2 childOffset = offset;
    for (auto& c : o.Components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            Painter painter(pass.canvas.ToCanvas(o), pass.space, offset, 1);
            g->Paint(painter);
        } else if (auto* s = dynamic_cast<Selectable*>(c.get())) {
            childOffset = childOffset + s->PressOffset();
        }
    }
    if (o.Children().empty()) return;
    std::optional<Rect> inner = clip;
    auto* mask = o.Get<RectMask>();
    bool masking = mask && mask->enabled();
    if (masking) {
        inner = Intersect(clip, MaskRect(o, pass));
        render::Renderer::Get().SetClip(inner);
    }
    for (size_t i = 0; i < o.Children().size(); ++i)
        DrawTree(*o.Children()[i], pass, childOffset, inner);
    // Later siblings of this object lie outside its mask, so the caller's clip must be back before
    // returning.
    if (masking) render::Renderer::Get().SetClip(clip);
}

} // namespace

void CanvasDrawer::DrawForCamera(const render::Camera& camera) {
    static std::vector<Canvas*> canvases; // kept from frame to frame
    Canvas::AllInDrawOrder(canvases);
    for (Canvas* c : canvases) {
        if (c->renderMode != Canvas::RenderMode::Camera || c->camera.Get() != &camera) continue;
        RectLayout::LayoutAll();
        Pass pass{*c, c->Space()};
        render::Renderer::Get().SetClip(pass.space.viewport);
        DrawTree(c->object(), pass, {}, pass.space.viewport);
    }
    render::Renderer::Get().SetClip(std::nullopt);
}

void CanvasDrawer::DrawAll() {
    RectLayout::LayoutAll();
    static std::vector<Canvas*> canvases; // kept from frame to frame
    Canvas::AllInDrawOrder(canvases);
    for (Canvas* c : canvases) {
        // These canvases are left to DrawForCamera. One whose camera is unset, disabled or
        // inactive is drawn here instead, so it doesn't vanish with its camera.
        if (c->renderMode == Canvas::RenderMode::Camera && c->camera && c->camera->enabled() &&
            c->camera->object().ActiveInHierarchy())
            continue;
        Pass pass{*c, c->Space()};
        std::optional<Rect> clip;
        if (c->renderMode == Canvas::RenderMode::Camera) clip = pass.space.viewport;
        render::Renderer::Get().SetClip(clip);
        DrawTree(c->object(), pass, {}, clip);
    }
    render::Renderer::Get().SetClip(std::nullopt);
}

} // namespace engine::ui
