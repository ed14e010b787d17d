#pragma once
/// Test support: an offscreen window and a small baked-atlas folder written on the spot.

#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_render {

/// Writes a `w` x `h` PNG filled with `rgba` (bytes r, g, b, a in memory order).
inline void WritePng(const std::filesystem::path& path, int w, int h, uint32_t rgba) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, rgba);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

inline uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

/// Two atlases: "units" (one page, a red "tank" of 128x128 and a "shared" sprite) and "fx" (one
/// page, its own "shared" and a bordered "panel"). Sets the asset root there.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("kv-render-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Images");
        engine::Assets::SetRoot(root);
        engine::render::WindowOptions options;
        options.hidden = true;
        ASSERT_TRUE(engine::render::Renderer::Get().Open(options))
            << engine::render::Renderer::Get().LastError();
        WritePng(root / "Images/units_0.png", 256, 128, Rgba(255, 0, 0));
        WritePng(root / "Images/fx_0.png", 64, 64, Rgba(0, 0, 255));
        std::ofstream(root / "Images/units.json") << R"({"pages": ["units_0.png"], "sprites": {
            "tank": {"page": 0, "x": 0, "y": 0, "w": 128, "h": 128, "pivot": [0.5, 0.5]},
            "shared": {"page": 0, "x": 128, "y": 0, "w": 64, "h": 32, "pivot": [0, 0]}}})";
        std::ofstream(root / "Images/fx.json") << R"({"pages": ["fx_0.png"], "sprites": {
            "shared": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16},
            "panel": {"page": 0, "x": 0, "y": 16, "w": 48, "h": 48, "border": [8, 6, 8, 10]}}})";
        engine::render::LoadAtlases();
    }
    void TearDown() override {
        engine::render::Renderer::Get().Close();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

} // namespace testing_render
