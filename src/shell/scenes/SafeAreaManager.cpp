/*
 * The root's scale, position and size are rewritten only in frames where the camera's pixel
 * rectangle differs from the one last handled, which cameraRect remembers. Awake must have stored
 * the root object before that happens.
 */
#include "shell/scenes/SafeAreaManager.h"

#include "engine/scene/StaticInstance.h"
#include "engine/ui/Canvas.h"

namespace shell {

// The default 1280 by 720 gives about 1.78. A height of zero or less falls through to the canvas
// constants, so the division never sees it.
float SafeAreaManager::ReferenceAspect() {
    if (instance && instance->resolution.y > 0) return instance->resolution.x / instance->resolution.y;
    return engine::ui::Canvas::kReferenceWidth / engine::ui::Canvas::kReferenceHeight;
}

void SafeAreaManager::Awake() {
    rt = &object();
    engine::ClaimInstance(instance, this);
}

void SafeAreaManager::LateUpdate() {
    engine::ClaimInstance(instance, this); // the previous scene's copy has gone
    engine::render::Camera* camera = mainCamera ? mainCamera.Get() : engine::render::Camera::Main();
    const engine::Vec2 window = engine::ui::Canvas::WindowSize();
    // A screen drawn without a camera of its own fills the whole window.
    const engine::Rect rect = camera ? camera->PixelRect(window) : engine::Rect{0, 0, window.x, window.y};
    // cameraRect starts as all zeros, so the first rectangle with a real size gets past this test.
    if (rect == cameraRect) return;
    cameraRect = rect;
    rt->transform.SetLocalScale({1, 1});
    rt->transform.SetAnchoredPosition({0, 0});
    rt->transform.SetSizeDelta(resolution);
    if (bgMaskRectT) {
        bgMaskRectT->transform.SetSizeDelta(window);
        bgMaskRectT->transform.SetAnchoredPosition({0, 0});
    }
}

} // namespace shell
