// Drawing benchmarks: 1,000 moving, turning sprites through the engine's world pass against the
// same quads handed straight to SDL_RenderGeometry, in the same run and the same window.
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kSprites = 1000;
constexpr float kPpu = 128;

struct Scene {
    Texture* page = nullptr;
    Sprite sprite;
    std::vector<Object*> objects;
};

/// Where sprite `i` is at frame `t`: spread over the view, drifting and turning.
struct Pose {
    float x, y, degrees;
};
// The result depends on i and t alone, so both benchmarks draw the same picture at the same frame.
// Sprites sway by 0.3 around a grid of 40 columns and 25 rows: sprite 41 is in column 1, row 1, so
// its centre is (-4.27, -2.3).
Pose PoseOf(int i, int t) {
    float phase = static_cast<float>(i) * 0.37f + static_cast<float>(t) * 0.05f;
    const int column = i % 40, row = i / 40;
    return {-4.5f + static_cast<float>(column) * 0.23f + 0.3f * std::sin(phase),
            -2.5f + static_cast<float>(row) * 0.2f + 0.3f * std::cos(phase),
            static_cast<float>(t + i) * 2.0f};
}

/// The sprite page's pixels: a red-green ramp, opaque.
std::vector<uint32_t> PagePixels() {
    // With this side x and y stop at 255, so each fits its own byte: x 64 and y 128 give
    // 0xff008040.
    constexpr size_t kSide = 256;
    std::vector<uint32_t> pixels(kSide * kSide);
    for (size_t y = 0; y < kSide; ++y)
        for (size_t x = 0; x < kSide; ++x)
            pixels[y * kSide + x] = 0xff000000u | static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 8;
    return pixels;
}

// The first call opens the hidden window and fills the world; later calls return the same scene.
// Call it before using the renderer and outside the timed loop, as the first caller pays for the
// set-up. If the window does not open, the process exits with code 1.
Scene& Shared() {
    static Scene scene = [] {
        Scene s;
        WindowOptions options;
        options.hidden = true;
        if (!Renderer::Get().Open(options)) {
            std::fprintf(stderr, "kestrava-bench: %s\n", Renderer::Get().LastError().c_str());
            std::exit(1);
        }
        const std::vector<uint32_t> pixels = PagePixels();
        s.page = Renderer::Get().CreateTexture(256, 256, pixels.data());
        s.sprite = {"bench/quad", s.page, {64, 64, 64, 64}, {64, 64}};
        auto& camera = World::Get().Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform.SetLocalPosition({0, 0, -10});
        camera.Add<Camera>();
        for (int i = 0; i < kSprites; ++i) {
            auto& o = World::Get().Create("s");
            // Depths 0 to 6 repeat along the list, so neighbours lie on different planes;
            // DrawEngine passes z back unchanged when it moves them.
            o.transform.SetLocalPosition({0, 0, static_cast<float>(i % 7)});
            o.Add<SpriteRenderer>().SetSprite(&s.sprite);
            s.objects.push_back(&o);
        }
        return s;
    }();
    return scene;
}

/// Makes the frame's work finish inside the timed loop, for both cases alike.
void WaitForFrame() {
    uint32_t pixel;
    SDL_Rect one{0, 0, 1, 1};
    // Draw commands may still be queued when a frame is presented; reading a pixel back forces
    // them through. One pixel keeps the copy small, and 4 is its row's length in bytes.
    SDL_RenderReadPixels(Renderer::Get().Sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// The time covers moving every transform as well as drawing, just as DrawBare's covers working out
// its vertices. Each run starts again at t = 0, so the poses repeat.
void DrawEngine(benchmark::State& state) {
    Scene& s = Shared();
    int t = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            Pose p = PoseOf(i, t);
            Transform& tr = s.objects[i]->transform;
            tr.SetLocalPosition({p.x, p.y, tr.LocalPosition().z});
            tr.SetLocalRotation(p.degrees);
        }
        DrawFrame();
        WaitForFrame();
        ++t;
    }
    state.counters["batches"] = Renderer::Get().DrawCallsLastFrame();
}

void DrawBare(benchmark::State& state) {
    Scene& s = Shared();
    SDL_Renderer* sdl = Renderer::Get().Sdl();
    SDL_Texture* texture = nullptr;
    {
        // The same pixels as the engine's page, as a plain SDL texture.
        const std::vector<uint32_t> pixels = PagePixels();
        texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 256 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    std::vector<SDL_Vertex> vertices(static_cast<size_t>(kSprites) * 4);
    std::vector<int> indices;
    // Two triangles share each quad's diagonal, so four vertices serve six indices: sprite 2 gives
    // 8, 9, 10, 8, 10, 11. Only the vertices change per frame.
    for (int i = 0; i < kSprites; ++i)
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(i * 4 + k);
    Vec2 window = Renderer::Get().WindowSize();
    // The tighter side sets the scale: 1280 by 720 gives 128 pixels per unit, 1920 by 1080 gives
    // 192.
    float ppu = kPpu * std::min(window.x / 1280, window.y / 720);
    int t = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            Pose p = PoseOf(i, t);
            float r = p.degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
            const float half = 0.25f;
            const Vec2 corners[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
            // Listed in the order of the corners. 64 / 256 and 128 / 256 cut out the same square
            // as the engine's sprite.
            const Vec2 uv[4] = {{0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.5f}};
            for (int k = 0; k < 4; ++k) {
                Vec2 c = corners[k];
                float wx = p.x + cs * c.x - sn * c.y, wy = p.y + sn * c.x + cs * c.y;
                // World y points up and screen y down, hence the minus: at 1280 by 720, world (1,
                // 1) lands on pixel (768, 232).
                vertices[i * 4 + k] = {{window.x / 2 + wx * ppu, window.y / 2 - wy * ppu},
                                       {255, 255, 255, 255},
                                       {uv[k].x, uv[k].y}};
            }
        }
        SDL_SetRenderDrawColor(sdl, 0x1e, 0x1b, 0x2e, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(sdl);
        WaitForFrame();
        ++t;
    }
    SDL_DestroyTexture(texture);
    benchmark::DoNotOptimize(s.page);
}

} // namespace

BENCHMARK(DrawBare)->Name("Draw/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawEngine)->Name("Draw/engine")->Unit(benchmark::kMillisecond);

// Supplies the program's main, which runs every registered benchmark; a second one linked in would
// clash.
BENCHMARK_MAIN();
