#include "app/Application.h"

#include "app/Wiring.h"
#include "data/Enums.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Services.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace app {

Application::Application(Options options) : options_(std::move(options)) {}
Application::~Application() {
    if (started_) Quit();
    SDL_Quit();
}

bool Application::Fail(const std::string& line) {
    std::fprintf(stderr, "kestrava: %s\n", line.c_str());
    return false;
}

bool Application::Start() {
    std::error_code ec;
    std::filesystem::create_directories(options_.userDir, ec);
    if (ec) return Fail("cannot create the data folder " + options_.userDir.string() + ": " + ec.message());
    // Nothing could be saved in a folder that refuses writes: say so rather than play on.
    if (::access(options_.userDir.c_str(), W_OK) != 0 && platform::Files::IsReadOnlyError(errno))
        return Fail("the data folder " + options_.userDir.string() +
                    " is read-only: the game cannot keep its saves there");
    if (!lock_.Acquire(options_.userDir)) {
        if (lock_.HeldElsewhere())
            return Fail("another copy is already running on " + options_.userDir.string());
        if (platform::Files::IsReadOnlyError(lock_.LastError()))
            return Fail("the data folder " + options_.userDir.string() +
                        " is read-only: the game cannot keep its saves there");
        return Fail("cannot use the data folder " + options_.userDir.string() + ": " +
                    std::strerror(lock_.LastError()));
    }
    if (!log_.Open(options_.userDir)) return false;
    // Saves and preferences live in the data folder the copy holds, not where it was started.
    platform::Files::SetDataRoot(options_.userDir);
    if (!std::filesystem::exists(options_.assets / "Scenes"))
        return Fail("no baked assets in " + options_.assets.string() + " (run tools/build.sh)");
    engine::Assets::SetRoot(options_.assets);
    engine::render::WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.hidden = options_.headless;
    auto& renderer = engine::render::Renderer::Get();
    if (!renderer.Open(window)) return Fail(renderer.LastError());
    engine::render::LoadAtlases();
    engine::AddRenderSystems();
    OpenSound();
    engine::LogInfo("kestrava {} on {} ({}), data in {}", platform::AppVersion(), platform::OsName(),
                    platform::DeviceModel(), options_.userDir.string());

    platform::Services::Get().Start(options_.userDir);
    RegisterAllComponents();
    for (auto& add : extraRegistrations_)
        add();
    auto& world = engine::World::Get();
    world.sceneBuilder = [](engine::Scene& scene, const std::string& name) {
        // What the new scene finds and draws from here on keeps its atlas pages; the rest go soon.
        engine::render::BeginScenePages();
        // The effects the last scene did without go now.
        engine::AudioDevice::Get().BeginScene();
        // A screen not made yet is an empty scene and a logged error, so the rest still runs.
        if (!engine::Assets::Exists("Scenes/" + name + ".xml")) {
            engine::LogError("scene \"{}\" has no file Scenes/{}.xml", name, name);
            return;
        }
        engine::SceneLoader::BuildScene(scene, name);
    };
    // The build order is the scene numbers the screens move by, and each scene bears its number's
    // member name, which is also how the music finds its scene. (A test may have set a list of its
    // own first.)
    if (world.BuildList().empty()) {
        std::vector<std::string> scenes;
        for (auto& member : data::EnumInfo<data::SceneEnumData>::Members())
            scenes.emplace_back(member.name);
        scenes.insert(scenes.end(), extraScenes_.begin(), extraScenes_.end());
        world.SetBuildList(std::move(scenes));
    }
    if (!world.BuildList().empty()) world.LoadScene(0);
    started_ = true;
    return true;
}

void Application::AddExtras(std::function<void()> registerComponents, std::vector<std::string> scenes) {
    if (registerComponents) extraRegistrations_.push_back(std::move(registerComponents));
    extraScenes_.insert(extraScenes_.end(), scenes.begin(), scenes.end());
}

void Application::OpenSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // A driver can load with no device behind it: try the default device once.
        SDL_AudioSpec want{}, got{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        if (SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0)) {
            SDL_CloseAudioDevice(device);
            hasSound_ = true;
            return;
        }
    }
    // No sound device: the game goes on against the silent driver, so every sound call still works.
    engine::LogWarning("no sound device ({}); playing in silence", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

void Application::Frame(float seconds, bool draw) {
    engine::Engine::Get().Frame(seconds, draw);
}

int Application::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now(), lastDrawn = last;
    const auto frame = std::chrono::microseconds(16667); // at most 60 frames a second
    auto& engine = engine::Engine::Get();
    while (!engine.QuitRequested()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // Unthrottled frames (the loading bar) run back to back and are drawn at the display's
        // pace only, so the drawing does not set the speed of the work.
        bool unthrottled = engine.Unthrottled();
        bool draw = !unthrottled || now - lastDrawn >= frame;
        if (draw) lastDrawn = now;
        Frame(dt, draw);
        auto spent = Clock::now() - now;
        if (!unthrottled && spent < frame) std::this_thread::sleep_for(frame - spent);
    }
    return 0;
}

void Application::Quit() {
    engine::Engine::Get().Quit();
    // Letter pages belong to this renderer; a later one in the same process makes its own.
    engine::ui::Font::Clear();
    engine::render::Renderer::Get().Close();
    started_ = false;
}

} // namespace app
