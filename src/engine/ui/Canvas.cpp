/*
 * Turns a window size or a camera viewport into canvas units, and finds the canvases that drawing
 * and hit-testing walk. Space() is computed afresh on each call, so nothing here needs updating
 * when the window is resized. Of() looks upward from an object, and AllInDrawOrder() uses it to
 * drop nested canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/InsertionSort.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
template <> struct Codec<ui::Canvas::RenderMode> {
    static void Parse(std::string_view t, ui::Canvas::RenderMode& v) {
        if (t == "overlay")
            v = ui::Canvas::RenderMode::Overlay;
        else if (t == "camera")
            v = ui::Canvas::RenderMode::Camera;
        else
            Fail("render mode is overlay or camera, not \"{}\"", t);
    }
    static std::string Format(ui::Canvas::RenderMode v) {
        return v == ui::Canvas::RenderMode::Camera ? "camera" : "overlay";
    }
};

} // namespace engine

namespace engine::ui {

namespace {
Vec2 headlessWindow{1280, 720};
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder);
    type.Field("renderMode", &Canvas::renderMode);
    type.Field("camera", &Canvas::camera);
}

void Canvas::SetHeadlessWindowSize(Vec2 pixels) {
    headlessWindow = pixels;
}

Vec2 Canvas::WindowSize() {
    auto& r = render::Renderer::Get();
    return r.IsOpen() ? r.WindowSize() : headlessWindow;
}

CanvasSpace Canvas::Space() const {
    CanvasSpace s;
    Vec2 window = WindowSize();
    s.viewport = {0, 0, window.x, window.y};
    // Camera mode without a live camera falls through with the whole window as viewport.
    if (renderMode == RenderMode::Camera)
        if (auto* cam = camera.Get()) s.viewport = cam->PixelRect(window);
    s.scale = render::Renderer::CanvasScaleFor({s.viewport.w, s.viewport.h});
    // With a 1920x1080 viewport and a scale of 1.5, the size comes to 1280x720 units.
    s.size = {s.viewport.w / s.scale, s.viewport.h / s.scale};
    return s;
}

Affine Canvas::ToCanvas(const Object& o) const {
    // Read right to left: the object's local space to world, then world into this canvas' local
    // space.
    return object().transform.WorldMatrix().Inverse() * o.transform.WorldMatrix();
}

Canvas* Canvas::Of(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* c = p->Get<Canvas>()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> all;
    AllInDrawOrder(all);
    return all;
}

void Canvas::AllInDrawOrder(std::vector<Canvas*>& all) {
    World::Get().FindComponents(all);
    // Inactive canvases draw nothing, and one inside another canvas' tree draws as part of it.
    std::erase_if(all, [](Canvas* c) {
        // The search starts at the parent because Of() also looks at the object it is given, and
        // would find this very canvas.
        return !c->IsActiveAndEnabled() || (c->object().Parent() && Of(*c->object().Parent()));
    });
    InsertionSort(all, [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
}

} // namespace engine::ui
