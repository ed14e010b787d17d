#include "app/Application.h"

#include "app/Wiring.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace app {

Application::Application(Options options) : options_(std::move(options)) {}
Application::~Application() {
    if (started_) Quit();
}

bool Application::Start() {
    if (!std::filesystem::exists(options_.assets / "Scenes")) {
        std::fprintf(stderr, "kestrava: no baked assets in %s\n", options_.assets.c_str());
        return false;
    }
    engine::Assets::SetRoot(options_.assets);
    engine::render::WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.hidden = options_.headless;
    auto& renderer = engine::render::Renderer::Get();
    if (!renderer.Open(window)) {
        std::fprintf(stderr, "kestrava: %s\n", renderer.LastError().c_str());
        return false;
    }
    engine::render::LoadAtlases();
    engine::AddRenderSystems();
    RegisterAllComponents();
    auto& world = engine::World::Get();
    world.sceneBuilder = [](engine::Scene& scene, const std::string& name) {
        engine::SceneLoader::BuildScene(scene, name);
    };
    started_ = true;
    return true;
}

void Application::Frame(float seconds, bool draw) {
    engine::Engine::Get().Frame(seconds, draw);
}

int Application::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frame = std::chrono::microseconds(16667); // at most 60 frames a second
    while (!engine::Engine::Get().QuitRequested()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(dt);
        auto spent = Clock::now() - now;
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
    return 0;
}

void Application::Quit() {
    engine::Engine::Get().Quit();
    engine::render::Renderer::Get().Close();
    started_ = false;
}

} // namespace app
