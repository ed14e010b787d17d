// How the renderer gathers submissions into draw calls: fewer calls, never a different picture.
#include "engine/render/RenderFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;
using testing_render::RenderTest;
using testing_render::Rgba;

namespace {

/// Solid pages, made on the spot.
Texture* Page(uint32_t rgba, int size = 8) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, rgba);
    return Renderer::Get().CreateTexture(size, size, pixels.data());
}

/// A window-pixel rectangle of `texture`, sampling `uv` (0..1).
void Box(const Texture* texture, float x0, float y0, float x1, float y1, Rect uv = {0, 0, 1, 1}) {
    Color white = Color::White();
    Vertex quad[4] = {{{x0, y0}, white, {uv.x, uv.y}},
                      {{x1, y0}, white, {uv.x + uv.w, uv.y}},
                      {{x1, y1}, white, {uv.x + uv.w, uv.y + uv.h}},
                      {{x0, y1}, white, {uv.x, uv.y + uv.h}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Renderer::Get().Submit(texture, quad, kQuad);
}

struct Frame {
    std::vector<uint32_t> pixels;
    int calls = 0;
    uint32_t At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * 1280 + x); }
};

template <typename Draw> Frame Drawn(Draw draw) {
    Renderer& r = Renderer::Get();
    r.BeginFrame(Color::FromBytes(0, 0, 0));
    draw();
    Frame f;
    f.pixels = r.ReadPixels();
    r.EndFrame();
    f.calls = r.DrawCallsLastFrame();
    return f;
}

} // namespace

// Widgets in a row, each a frame, a picture on it, a badge from the frame's page over the
// picture's corner and a label, drawn widget by widget: the same layer of every widget shares a
// call, unless a widget reaches over its neighbour's top.
TEST_F(RenderTest, LayersOfNeighbouringWidgetsShareCallsInTheirOwnOrder) {
    Texture* frame = Page(Rgba(255, 0, 0));
    Texture* picture = Page(Rgba(0, 255, 0));
    Texture* label = Page(Rgba(0, 0, 255));
    struct Case {
        float second; // x of the second widget; the first is at 100
        int calls;
        uint32_t at155; // where the first one's label ends, at y 150
    } cases[] = {
        {300, 4, Rgba(0, 0, 255)}, // apart: four calls for any number of widgets
        {150, 8, Rgba(255, 0, 0)}, // the second frame over the first label: drawn after it
    };
    for (const Case& c : cases) {
        Frame f = Drawn([&] {
            for (float x : {100.0f, c.second}) {
                Box(frame, x, 100, x + 100, 200);
                Box(picture, x + 20, 120, x + 80, 180);
                Box(frame, x + 60, 120, x + 80, 140);
                Box(label, x + 40, 140, x + 60, 160);
            }
        });
        EXPECT_EQ(f.calls, c.calls) << c.second;
        EXPECT_EQ(f.At(145, 150), Rgba(0, 0, 255)) << c.second;
        EXPECT_EQ(f.At(155, 150), c.at155) << c.second;
        int x = static_cast<int>(c.second);
        EXPECT_EQ(f.At(x + 30, 150), Rgba(0, 255, 0)) << c.second;
        EXPECT_EQ(f.At(x + 50, 150), Rgba(0, 0, 255)) << c.second;
        EXPECT_EQ(f.At(x + 70, 130), Rgba(255, 0, 0)) << c.second;
        EXPECT_EQ(f.At(x + 70, 170), Rgba(0, 255, 0)) << c.second;
        EXPECT_EQ(f.At(x + 95, 150), Rgba(255, 0, 0)) << c.second;
    }
    for (Texture* t : {frame, picture, label})
        Renderer::Get().DestroyTexture(t);
}

// Changing the clip sends nothing: each batch keeps its own clip, and what a clip hides neither
// draws nor keeps later submissions from joining an earlier call.
TEST_F(RenderTest, ClipsKeepTheirBatchesAndHideWhatTheyCut) {
    Texture* red = Page(Rgba(255, 0, 0));
    Texture* green = Page(Rgba(0, 255, 0));
    Rect left{0, 0, 640, 720};
    Frame f = Drawn([&] {
        Renderer& r = Renderer::Get();
        Box(red, 700, 100, 800, 200);
        r.SetClip(left);
        Box(green, 0, 100, 1280, 200); // only its left half is drawn
        r.SetClip(std::nullopt);
        Box(red, 900, 100, 1000, 200); // under the cut-off half: joins the first red call
        r.SetClip(left);
        Box(green, 0, 300, 1280, 400);
        Box(green, 700, 500, 800, 600); // wholly outside its clip
        r.SetClip(std::nullopt);
    });
    EXPECT_EQ(f.calls, 2);
    EXPECT_EQ(f.At(300, 150), Rgba(0, 255, 0));
    EXPECT_EQ(f.At(750, 150), Rgba(255, 0, 0));
    EXPECT_EQ(f.At(950, 150), Rgba(255, 0, 0));
    EXPECT_EQ(f.At(300, 350), Rgba(0, 255, 0));
    EXPECT_EQ(f.At(900, 350), Rgba(0, 0, 0));
    EXPECT_EQ(f.At(750, 550), Rgba(0, 0, 0));
    Renderer::Get().DestroyTexture(red);
    Renderer::Get().DestroyTexture(green);
}

// A page that fills as it goes (letters) takes new pixels in free room without sending what is
// queued; replacing pixels already in use sends it first, so the earlier quad keeps the old ones.
TEST_F(RenderTest, WritingAPageSendsQueuedDrawingOnlyWhenItReplacesPixelsInUse) {
    struct Case {
        bool fresh; // the second region is free room, else the one already drawn from
        int calls;
        uint32_t first;
    } cases[] = {
        {true, 1, Rgba(255, 0, 0)},
        {false, 2, Rgba(255, 0, 0)},
    };
    for (const Case& c : cases) {
        Texture* page = Page(Rgba(255, 0, 0), 64);
        std::vector<uint32_t> blue(size_t{32} * 32, Rgba(0, 0, 255));
        Rect used{0, 0, 0.5f, 0.5f}, other{0.5f, 0.5f, 0.5f, 0.5f};
        Frame f = Drawn([&] {
            Box(page, 100, 100, 200, 200, used);
            if (c.fresh)
                Renderer::Get().FillUnusedRegion(page, {32, 32, 32, 32}, blue.data());
            else
                Renderer::Get().UpdateTexture(page, {0, 0, 32, 32}, blue.data());
            Box(page, 300, 100, 400, 200, c.fresh ? other : used);
        });
        EXPECT_EQ(f.calls, c.calls) << c.fresh;
        EXPECT_EQ(f.At(150, 150), c.first) << c.fresh;
        EXPECT_EQ(f.At(350, 150), Rgba(0, 0, 255)) << c.fresh;
        Renderer::Get().DestroyTexture(page);
    }
}
