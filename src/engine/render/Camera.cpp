/*
 * Picks the cameras that draw and maps between world units and window pixels. The mapping builds
 * up in stages: PixelRect places the viewport in the window, PixelsPerUnit derives the scale from
 * it, and the view size, view rectangle and WorldToWindow rest on both, so a change to either
 * moves all of them.
 */
#include "engine/render/Camera.h"

#include "engine/core/InsertionSort.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine::render {

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("viewport", &Camera::viewport);
    type.Field("depth", &Camera::depth);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
}

Camera* Camera::Main() {
    // Asked several times a frame: the first tagged camera nearly always answers, without a list.
    if (Object* o = World::Get().FindWithTag("MainCamera"))
        if (auto* camera = o->Get<Camera>(); camera && camera->enabled()) return camera;
    for (Object* o : World::Get().FindAllWithTag("MainCamera"))
        if (auto* camera = o->Get<Camera>(); camera && camera->enabled()) return camera;
    // With no enabled tagged camera, the active one with the lowest depth stands in; null when
    // there is none.
    auto all = AllByDepth();
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras;
    AllByDepth(cameras);
    return cameras;
}

void Camera::AllByDepth(std::vector<Camera*>& cameras) {
    World::Get().FindComponents(cameras);
    KeepDrawingByDepth(cameras);
}

void Camera::KeepDrawingByDepth(std::vector<Camera*>& cameras) {
    std::erase_if(cameras, [](Camera* c) { return !c->IsActiveAndEnabled(); });
    InsertionSort(cameras, [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

Rect Camera::PixelRect(Vec2 window) const {
    Rect v{Clamp01(viewport.x), Clamp01(viewport.y), 0, 0};
    // Width is cut to what is left of the window: x 0.75 with width 0.5 gives 0.25.
    v.w = std::clamp(viewport.w, 0.0f, 1.0f - v.x);
    v.h = std::clamp(viewport.h, 0.0f, 1.0f - v.y);
    // The viewport is y up from the bottom; window pixels are y down from the top.
    return {v.x * window.x, (1 - v.y - v.h) * window.y, v.w * window.x, v.h * window.y};
}

float Camera::PixelsPerUnit(Vec2 window) const {
    Rect r = PixelRect(window);
    // The smaller ratio keeps the whole canvas visible; spare room on the other axis shows more
    // world.
    float fit = std::min(r.w / Renderer::kCanvasWidth, r.h / Renderer::kCanvasHeight);
    // A size of zero or less falls back to the reference; twice the reference halves the scale.
    float size = orthographicSize > 0 ? orthographicSize : kReferenceHalfHeight;
    return kPixelsPerUnit * fit * (kReferenceHalfHeight / size);
}

Vec2 Camera::ViewSize(Vec2 window) const {
    Rect r = PixelRect(window);
    float ppu = PixelsPerUnit(window);
    // A viewport without area has scale 0, which must not be divided by.
    if (ppu <= 0) return {};
    return {r.w / ppu, r.h / ppu};
}

Rect Camera::ViewRect(Vec2 window) const {
    Vec2 size = ViewSize(window);
    Vec3 p = transform().Position();
    return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

Vec2 Camera::WorldToWindow(Vec2 world) const {
    Vec2 window = Renderer::Get().WindowSize();
    Rect r = PixelRect(window);
    float ppu = PixelsPerUnit(window);
    Vec3 p = transform().Position();
    // The camera's position lands at the viewport's centre. At 50 pixels a unit, a point 2 units
    // above it is drawn 100 pixels higher, hence the minus for y.
    return {r.x + r.w / 2 + (world.x - p.x) * ppu, r.y + r.h / 2 - (world.y - p.y) * ppu};
}

} // namespace engine::render
