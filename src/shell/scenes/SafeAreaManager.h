#pragma once
/// SafeAreaManager: sits on a scene's UI root and keeps it at the layout's reference size whenever
/// the main camera's rectangle changes (a new window shape); the background mask, when a scene has
/// one, is stretched over the whole window. The battle camera reads the reference shape from the
/// live instance.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace shell {

class SafeAreaManager : public engine::Component {
public:
    static void Describe(engine::Type<SafeAreaManager>& type) {
        type.Field("resolution", &SafeAreaManager::resolution);
        type.Field("mainCamera", &SafeAreaManager::mainCamera);
        type.Field("bgMaskRectT", &SafeAreaManager::bgMaskRectT);
    }

    static inline engine::Ref<SafeAreaManager> instance;

    engine::Vec2 resolution{1280, 720};
    engine::Ref<engine::render::Camera> mainCamera;
    engine::Ref<engine::Object> bgMaskRectT;
    engine::Rect cameraRect{0, 0, 0, 0};

    /// Width over height of the reference layout, also when no scene has a live instance.
    static float ReferenceAspect();

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Object* rt = nullptr;
};

} // namespace shell
