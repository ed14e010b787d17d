#include "engine/render/Register.h"

#include "engine/Engine.h"
#include "engine/animation/VisualBinding.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

void RegisterRenderComponents() {
    Register<render::Camera>("Camera");
    Register<render::SpriteRenderer>("SpriteRenderer");
    Register<render::SortingGroup>("SortingGroup");
    // <Sprite sprite="units/tank" pos="0 1"/>: an object that draws one sprite.
    SceneLoader::RegisterElement("Sprite", "SpriteRenderer");
    // Clips tint and swap the sprites of world objects through this binder.
    AddVisualBinder({
        [](Object& o, Color c) {
            auto* r = o.Get<render::SpriteRenderer>();
            if (r) r->color = c;
            return r != nullptr;
        },
        [](const Object& o) -> std::optional<Color> {
            auto* r = o.Get<render::SpriteRenderer>();
            return r ? std::optional<Color>(r->color) : std::nullopt;
        },
        [](Object& o, std::string_view sprite) {
            auto* r = o.Get<render::SpriteRenderer>();
            if (r) r->SetSprite(sprite);
            return r != nullptr;
        },
    });
    SetSpriteExists([](std::string_view name) { return render::FindSprite(name) != nullptr; });
}

void AddRenderSystems() {
    static bool added = false;
    if (added) return;
    added = true;
    Input::AddSystem();
    Engine::Get().AddSystem(Phase::Input, [] {
        auto& renderer = render::Renderer::Get();
        if (Input::GetKeyDown("f11")) renderer.SetFullscreen(!renderer.IsFullscreen());
    });
    Engine::Get().AddSystem(Phase::Draw, [] { render::DrawFrame(); });
    // Pages only the last scene showed are let go a little after a change of scene.
    Engine::Get().AddSystem(Phase::Input, render::SettleScenePages);
}

} // namespace engine
