#include "battle/camera/FieldBackground.h"

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace battle {

namespace {
// The camera stays half a reference view inside the field; wider screens see a little further.
constexpr float kReferenceHalfView = 5;
constexpr float kWidestHalfView = 7.5f;
constexpr const char* kLayers[] = {"sky", "far", "mid", "ground"};
} // namespace

void FieldBackground::Describe(engine::Type<FieldBackground>& type) {
    type.Field("width", &FieldBackground::width);
    type.Field("farFollow", &FieldBackground::farFollow);
    type.Field("midFollow", &FieldBackground::midFollow);
    type.Field("farBottom", &FieldBackground::farBottom);
    type.Field("midBottom", &FieldBackground::midBottom);
    type.Field("groundBottom", &FieldBackground::groundBottom);
    type.Field("region", &FieldBackground::region);
}

bool FieldBackground::Show(std::string_view name) {
    if (!engine::render::FindSprite(fmt::format("{0}/{0}_ground", name))) return false;
    region = name;
    for (const char* layer : kLayers)
        if (engine::Object* old = object().Find(layer)) engine::World::Get().Destroy(*old);
    // Depth is local: the object's own z already lies behind every unit.
    Layer("ground", 0, groundBottom, 0);
    Layer("mid", midFollow, midBottom, 1000);
    Layer("far", farFollow, farBottom, 2000);
    Layer("sky", 1, 0, 3000);
    Follow();
    return true;
}

void FieldBackground::Layer(std::string_view layer, float follow, float bottom, float depth) {
    const auto* sprite = engine::render::FindSprite(fmt::format("{0}/{0}_{1}", region, layer));
    if (!sprite) return;
    auto& world = engine::World::Get();
    auto& strip = world.Create(std::string(layer), &object());
    strip.transform.SetLocalPosition({0, 0, depth});
    // Copies overlap by a pixel, so that no seam of background shows between them.
    const float tile = (sprite->size.x - 1) / sprite->pixelsPerUnit;
    // The sky moves with the view, so one picture is enough; the follow step sizes it.
    if (follow >= 1) {
        auto& sky = world.Create("tile", &strip);
        sky.Add<engine::render::SpriteRenderer>().SetSprite(sprite);
        return;
    }
    // Enough copies for every place the camera can take, seen from the widest screen.
    const float cameraRange = width / 2 - kReferenceHalfView;
    const float half = cameraRange * (1 - follow) + kWidestHalfView;
    const int count = static_cast<int>(std::ceil(2 * half / tile));
    const float first = -tile * static_cast<float>(count - 1) / 2;
    const float y = bottom + sprite->pivot.y * sprite->size.y / sprite->pixelsPerUnit;
    for (int i = 0; i < count; ++i) {
        auto& copy = world.Create(fmt::format("tile{}", i), &strip);
        copy.Add<engine::render::SpriteRenderer>().SetSprite(sprite);
        copy.transform.SetLocalPosition({first + tile * static_cast<float>(i), y, 0});
    }
}

void FieldBackground::Start() {
    // The battle picks the stage's region when it starts; a field shown alone keeps its own.
    if (!object().Find("ground") && !region.empty()) Show(std::string(region));
}

void FieldBackground::LateUpdate() {
    Follow();
}

// Runs after the camera's own late step (the camera comes first in the scene).
void FieldBackground::Follow() {
    auto* camera = engine::render::Camera::Main();
    if (!camera) return;
    const engine::Vec3 view = camera->transform().Position();
    const engine::Vec3 self = transform().Position();
    auto place = [&](const char* layer, float follow, bool followHeight) {
        engine::Object* strip = object().Find(layer);
        if (!strip) return;
        engine::Vec3 p = strip->transform.LocalPosition();
        p.x = (view.x - self.x) * follow;
        if (followHeight) p.y = view.y - self.y;
        strip->transform.SetLocalPosition(p);
    };
    place("far", farFollow, false);
    place("mid", midFollow, false);
    place("sky", 1, true);
    CoverView(*camera);
}

// The sky picture is grown evenly until it fills the view, whatever the window's shape, and
// hangs from the view's top edge: a wide window crops the plain lower sky behind the hills, a
// tall one shows more sky above them, and the clouds keep their round shape.
void FieldBackground::CoverView(const engine::render::Camera& camera) {
    engine::Object* strip = object().Find("sky");
    engine::Object* sky = strip ? strip->Find("tile") : nullptr;
    auto* renderer = sky ? sky->Get<engine::render::SpriteRenderer>() : nullptr;
    const auto* sprite = renderer ? renderer->GetSprite() : nullptr;
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    const engine::Vec2 view = camera.ViewSize(engine::render::Renderer::Get().WindowSize());
    const engine::Vec2 own = {sprite->size.x / sprite->pixelsPerUnit, sprite->size.y / sprite->pixelsPerUnit};
    const float scale = std::max(view.x / own.x, view.y / own.y);
    if (scale <= 0) return;
    sky->transform.SetLocalScale({scale, scale});
    const float top = (1 - sprite->pivot.y) * own.y * scale;
    sky->transform.SetLocalPosition({0, view.y / 2 - top, 0});
}

} // namespace battle
