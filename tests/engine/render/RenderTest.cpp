#include "engine/render/RenderFixture.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Register.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace engine;
using namespace engine::render;
using testing_render::RenderTest;
using testing_render::Rgba;

namespace {

SpriteRenderer& AddSprite(Object& o, float z, int order = 0) {
    o.transform.SetLocalPosition({0, 0, z});
    auto& sr = o.Add<SpriteRenderer>();
    sr.SetSprite("units/tank");
    sr.sortingOrder = order;
    return sr;
}

std::vector<std::string> OrderNames() {
    std::vector<std::string> names;
    for (const SpriteRenderer* sr : DrawOrder())
        names.push_back(sr->object().Name());
    return names;
}

uint32_t PixelAt(const std::vector<uint32_t>& pixels, Vec2 window, int x, int y) {
    return pixels.at(static_cast<size_t>(y) * static_cast<size_t>(window.x) + x);
}

} // namespace

TEST_F(RenderTest, SpritesSortByZThenOrderThenHierarchy) {
    auto& world = World::Get();
    AddSprite(world.Create("front"), -1);
    AddSprite(world.Create("back"), 5);
    AddSprite(world.Create("sameZ_high"), 0, 2);
    AddSprite(world.Create("sameZ_first"), 0);
    AddSprite(world.Create("sameZ_second"), 0);
    auto& hidden = world.Create("hidden");
    AddSprite(hidden, -3);
    hidden.SetActive(false);
    // Back to front: larger z first; at equal z lower order, then earlier in the hierarchy.
    EXPECT_EQ(OrderNames(),
              (std::vector<std::string>{"back", "sameZ_first", "sameZ_second", "sameZ_high", "front"}));
}

TEST_F(RenderTest, ExtremeDepthsAndOrdersSortLikeOneByOneComparison) {
    // Every pair of these, made in a scrambled order: the pass must agree with comparing z (far
    // first, a broken z furthest) and then order, keeping hierarchy order for equal pairs.
    const float inf = std::numeric_limits<float>::infinity();
    const float zs[] = {std::nanf(""), inf, 1e30f, 2, 0.5f, 0, -0.0f, -1.5f, -1e30f, -inf};
    const int orders[] = {std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::max()};
    struct Made {
        std::string name;
        float z;
        int order;
    };
    std::vector<Made> made;
    const size_t count = std::size(zs) * std::size(orders);
    for (size_t k = 0; k < count; ++k) {
        size_t i = k * 17 % count; // 17 is prime to 50: every pair once
        Made m{"s" + std::to_string(k), zs[i / std::size(orders)], orders[i % std::size(orders)]};
        AddSprite(World::Get().Create(m.name), m.z, m.order);
        made.push_back(m);
    }
    auto far = [&](float z) { return std::isnan(z) ? inf : z; };
    std::stable_sort(made.begin(), made.end(), [&](const Made& a, const Made& b) {
        if (far(a.z) != far(b.z)) return far(a.z) > far(b.z);
        return a.order < b.order;
    });
    std::vector<std::string> expected;
    expected.reserve(made.size());
    for (const Made& m : made)
        expected.push_back(m.name);
    EXPECT_EQ(OrderNames(), expected);
}

TEST_F(RenderTest, SortingGroupDrawsItsPartsTogetherInHierarchyOrder) {
    auto& world = World::Get();
    // Two figures at z 1 and 2 whose parts have z offsets that would interleave without groups.
    auto makeFigure = [&](const char* name, float z) -> Object& {
        auto& root = world.Create(name);
        root.transform.SetLocalPosition({0, 0, z});
        root.Add<SortingGroup>();
        for (const char* part : {"legs", "body", "head"}) {
            auto& p = world.Create(std::string(name) + "." + part, &root);
            AddSprite(p, part[0] == 'h' ? -5.0f : 3.0f); // local z: would jump ahead of the other figure
        }
        return root;
    };
    makeFigure("near", 1);
    makeFigure("far", 2);
    AddSprite(world.Create("between"), 1.5f);
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"far.legs", "far.body", "far.head", "between",
                                                      "near.legs", "near.body", "near.head"}));
}

TEST(Camera, ViewGrowsWithTheWindowShape) {
    auto& camera = World::Get().Create("cam").Add<Camera>();
    struct Case {
        Vec2 window;
        Vec2 view;
    };
    // The reference shows 10 x 5.625 units; a taller or wider window adds view, never crops it.
    for (const Case& c : {Case{{1280, 720}, {10, 5.625f}}, Case{{2560, 1440}, {10, 5.625f}},
                          Case{{1280, 960}, {10, 7.5f}}, Case{{1024, 768}, {10, 7.5f}},
                          Case{{1680, 720}, {13.125f, 5.625f}}, Case{{3440, 1440}, {13.4375f, 5.625f}}}) {
        Vec2 view = camera.ViewSize(c.window);
        EXPECT_NEAR(view.x, c.view.x, 1e-4) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(view.y, c.view.y, 1e-4) << c.window.x << "x" << c.window.y;
    }
    // Half width at the reference, as the battle camera measures it.
    EXPECT_FLOAT_EQ(camera.orthographicSize * 1280 / 720, 5.0f);
    camera.orthographicSize = Camera::kReferenceHalfHeight * 2;
    EXPECT_NEAR(camera.ViewSize({1280, 720}).x, 20, 1e-4);
    // A half-window viewport keeps the same scale in its own rect.
    camera.orthographicSize = Camera::kReferenceHalfHeight;
    camera.viewport = {0.5f, 0, 0.5f, 1};
    Rect r = camera.PixelRect({1280, 720});
    EXPECT_EQ(r, (Rect{640, 0, 640, 720}));
}

TEST_F(RenderTest, FindsSpritesByFullOrUniqueName) {
    const Sprite* tank = FindSprite("units/tank");
    ASSERT_TRUE(tank);
    EXPECT_EQ(FindSprite("tank"), tank);
    EXPECT_EQ(tank->size, (Vec2{128, 128}));
    EXPECT_TRUE(tank->texture);
    EXPECT_EQ(FindSprite("shared"), nullptr) << "two atlases have it: the bare name is ambiguous";
    ASSERT_TRUE(FindSprite("fx/shared"));
    EXPECT_NE(FindSprite("units/shared"), FindSprite("fx/shared"));
    EXPECT_EQ(FindSprite("units/shared")->pivot, (Vec2{0, 0}));
    const Sprite* panel = FindSprite("fx/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pixels, (Rect{0, 16, 48, 48}));
    EXPECT_EQ(panel->border[1], 6);
    EXPECT_EQ(panel->border[3], 10);
    EXPECT_EQ(FindSprite("missing"), nullptr);
    EXPECT_EQ(FindSprite("units/missing"), nullptr);
    EXPECT_EQ(SpriteNames(),
              (std::vector<std::string>{"fx/panel", "fx/shared", "units/shared", "units/tank"}));
}

// After a change of scene, a page that the new scene neither finds nor draws in its first frames
// is let go; one it draws stays, and a sprite on a page let go is read again when drawn.
TEST_F(RenderTest, PagesOnlyTheLastSceneUsedAreLetGo) {
    const Sprite* tank = FindSprite("units/tank");
    const Sprite* panel = FindSprite("fx/panel");
    ASSERT_TRUE(tank && panel);
    ASSERT_EQ(PagesInMemory(), 2);
    BeginScenePages();
    for (int frame = 0; frame < 100; ++frame) {
        if (frame < 3) EXPECT_TRUE(TextureOf(*panel)); // the new scene draws the panel
        SettleScenePages();
    }
    EXPECT_EQ(PagesInMemory(), 1);
    EXPECT_FALSE(tank->texture);
    EXPECT_TRUE(panel->texture);
    EXPECT_TRUE(TextureOf(*tank)) << "drawn again, the page is read again";
    EXPECT_EQ(PagesInMemory(), 2);
    EXPECT_EQ(FindSprite("units/tank"), tank) << "a sprite outlives its page's picture";
}

// Pages read ahead arrive during the frames that follow, one a frame, without anything finding
// their sprites; a page nobody asked for stays on disk, and a page let go can be read ahead again.
TEST_F(RenderTest, PagesReadAheadArriveOneAFrame) {
    const Sprite* tank = FindSprite("units/tank");
    const Sprite* panel = FindSprite("fx/panel");
    ASSERT_TRUE(tank && panel);
    BeginScenePages();
    for (int frame = 0; frame < 100; ++frame)
        SettleScenePages();
    ASSERT_EQ(PagesInMemory(), 0) << "the new scene used neither page";

    PrefetchPages({"units/", "nothing/"});
    for (int frame = 0; frame < 200 && PagesInMemory() == 0; ++frame) {
        SDL_Delay(5);
        SettleScenePages();
    }
    EXPECT_EQ(PagesInMemory(), 1);
    EXPECT_TRUE(tank->texture) << "the page arrived without a look-up";
    EXPECT_FALSE(panel->texture);

    PrefetchPages({"fx/panel"});
    EXPECT_TRUE(TextureOf(*panel)) << "drawn before it arrived: the read under way is waited for";
    EXPECT_EQ(PagesInMemory(), 2);
}

TEST_F(RenderTest, SceneElementsNameSpritesAndUnknownOnesAreErrors) {
    RegisterRenderComponents();
    ResetErrorCount();
    Object* root = SceneLoader::BuildFromText(R"(<Object name="fig"><SortingGroup sortingOrder="3"/>
        <Sprite name="hull" sprite="tank" flipX="true" pos="0 1 -2"/></Object>)",
                                              "fig.xml");
    ASSERT_TRUE(root);
    auto* hull = root->Find("hull")->Get<SpriteRenderer>();
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->GetSprite(), FindSprite("units/tank"));
    EXPECT_TRUE(hull->flipX);
    EXPECT_EQ(root->Get<SortingGroup>()->sortingOrder, 3);
    EXPECT_EQ(ErrorCount(), 0);

    SceneLoader::BuildFromText(R"(<Sprite name="bad" sprite="units/nothing"/>)", "bad.xml");
    EXPECT_GT(ErrorCount(), 0);
    ResetErrorCount();
    EXPECT_THROW(hull->SetSprite("nothing"), Error);
}

TEST_F(RenderTest, ScreenshotOffscreenShowsTheWorldThroughBothCameras) {
    auto& world = World::Get();
    auto& cam = world.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform.SetLocalPosition({0, 0, -10});
    cam.Add<Camera>().background = Color::FromBytes(0, 255, 0);
    // A 1-unit red square at (2, 1): 128 px at the reference, centred at (640 + 256, 360 - 128).
    auto& tank = world.Create("tank");
    AddSprite(tank, 0).color = Color::White();
    tank.transform.SetLocalPosition({2, 1, 0});

    auto path = root / "shot.png";
    ASSERT_TRUE(Renderer::Get().Screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);
    auto at = [&](int x, int y) { return static_cast<uint32_t*>(shot->pixels)[y * shot->pitch / 4 + x]; };
    EXPECT_EQ(at(896, 232), Rgba(255, 0, 0));
    EXPECT_EQ(at(896 - 60, 232 + 60), Rgba(255, 0, 0));
    EXPECT_EQ(at(896 - 70, 232), Rgba(0, 255, 0)) << "outside the sprite: the camera's background";
    EXPECT_EQ(at(10, 10), Rgba(0, 255, 0));
    SDL_FreeSurface(shot);

    // A cut-scene camera over the right half, cleared blue, looking at the origin.
    auto& cut = world.Create("cut");
    cut.transform.SetLocalPosition({2, 1, -10});
    auto& second = cut.Add<Camera>();
    second.viewport = {0.5f, 0, 0.5f, 1};
    second.depth = 1;
    second.clear = true;
    second.background = Color::FromBytes(0, 0, 255);
    DrawFrameContents();
    auto pixels = Renderer::Get().ReadPixels();
    Vec2 window = Renderer::Get().WindowSize();
    EXPECT_EQ(PixelAt(pixels, window, 960, 360), Rgba(255, 0, 0)) << "the tank, centred in the second view";
    EXPECT_EQ(PixelAt(pixels, window, 1200, 100), Rgba(0, 0, 255));
    EXPECT_EQ(PixelAt(pixels, window, 100, 100), Rgba(0, 255, 0)) << "the main view outside the viewport";
    Renderer::Get().EndFrame();
}

TEST_F(RenderTest, MovesMadeInFixedStepsAreBlendedBetweenSteps) {
    RegisterRenderComponents();
    AddRenderSystems();
    auto& world = World::Get();
    auto& cam = world.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.Add<Camera>().background = Color::FromBytes(0, 0, 0);
    auto& tank = world.Create("tank");
    AddSprite(tank, 0).SetSprite("units/shared"); // 64x32 px, pivot at the lower left
    struct Mover : Component {
        void FixedUpdate() override {
            auto p = transform().LocalPosition();
            transform().SetLocalPosition({p.x + 1, p.y, p.z}); // 128 px a step
        }
    };
    tank.Add<Mover>();
    Engine::Get().Frame(0.02f, false); // one step: x = 1, previous 0
    Engine::Get().Frame(0.01f, true);  // half a step later: drawn halfway between, at x = 0.5
    ASSERT_NEAR(Time::FixedAlpha(), 0.5f, 1e-3);
    DrawFrameContents();
    auto pixels = Renderer::Get().ReadPixels();
    Vec2 window = Renderer::Get().WindowSize();
    int left = 640 + 64; // x 0.5 units
    EXPECT_EQ(PixelAt(pixels, window, left + 4, 360 - 4), Rgba(255, 0, 0));
    EXPECT_EQ(PixelAt(pixels, window, left - 4, 360 - 4), Rgba(0, 0, 0));
    Renderer::Get().EndFrame();
}

// Sprites of one page are gathered into one draw call past those of another page, but never
// past one they overlap: the picture stays what drawing them in order would give.
TEST_F(RenderTest, PagesGatherIntoOneBatchUnlessThatWouldChangeThePicture) {
    struct Case {
        float a, b, c; // x of a tank, a blue fx sprite over whatever is at its place, another tank
        int calls;
        uint32_t centre; // the pixel at the fx sprite's place
    } cases[] = {
        {-3, 0, 3, 2, Rgba(0, 0, 255)}, // nothing overlaps: both tanks in one batch
        {0, 0, 3, 2, Rgba(0, 0, 255)},  // the fx over the first tank; the second tank still joins it
        {-3, 0, 0, 3, Rgba(255, 0, 0)}, // the second tank over the fx: it must come after it
    };
    auto& world = World::Get();
    world.Create("cam").Add<Camera>();
    for (const Case& c : cases) {
        auto& a = world.Create("a");
        AddSprite(a, 0).transform().SetLocalPosition({c.a, 0, 0});
        auto& b = world.Create("b");
        AddSprite(b, 0).SetSprite("fx/shared");
        b.transform.SetLocalPosition({c.b, 0, 0});
        auto& t = world.Create("c");
        AddSprite(t, 0).transform().SetLocalPosition({c.c, 0, 0});
        DrawFrameContents();
        auto pixels = Renderer::Get().ReadPixels();
        Renderer::Get().EndFrame();
        EXPECT_EQ(Renderer::Get().DrawCallsLastFrame(), c.calls) << c.a << " " << c.c;
        EXPECT_EQ(PixelAt(pixels, Renderer::Get().WindowSize(), 640, 360), c.centre) << c.a << " " << c.c;
        for (Object* o : {&a, &b, &t})
            world.Destroy(*o);
        world.ProcessRemovals();
    }
}

TEST_F(RenderTest, OffscreenSpritesAreCulled) {
    auto& world = World::Get();
    world.Create("cam").Add<Camera>();
    for (int i = 0; i < 10; ++i) {
        auto& o = world.Create("s");
        AddSprite(o, 0);
        o.transform.SetLocalPosition({i < 5 ? 0.0f : 100.0f + static_cast<float>(i), 0, 0});
        if (i == 9) o.Get<SpriteRenderer>()->SetSprite("fx/shared"); // off screen: no texture switch
    }
    DrawFrame();
    EXPECT_EQ(Renderer::Get().DrawCallsLastFrame(), 1);
    // A different page in the middle of the run splits it: tank, fx, tank.
    world.ActiveScene().Roots()[2]->Get<SpriteRenderer>()->SetSprite("fx/shared");
    DrawFrame();
    EXPECT_EQ(Renderer::Get().DrawCallsLastFrame(), 3) << "one batch per run of the same page";
}

// Quads larger than the window and hanging over its edges are cut to what shows before they are
// drawn. Each texel must stay where it was on screen: a row of 64 texels 40 pixels wide from
// x = -1010 is read at three texels' centres, with the software renderer (which copies whole
// texels) and without. One texel of four stretched over the whole window and past every edge is
// cut inside the texel. The software renderer's own mirrored copies are a texel off, cut or not,
// so the mirror is read without it.
TEST_F(RenderTest, QuadsOverTheWindowEdgeKeepTheirTexelsInPlace) {
    std::vector<uint32_t> row(64);
    for (int i = 0; i < 64; ++i)
        row[i] = Rgba(static_cast<uint8_t>(i * 4), i % 2 ? 255 : 0, 0); // neighbours differ: a shift shows
    const uint32_t wide[4] = {Rgba(255, 0, 0), Rgba(0, 255, 0), Rgba(0, 0, 255), Rgba(255, 255, 255)};
    struct Case {
        bool wide;                      // the four texels, or the row
        float left, right, top, bottom; // window pixels; u runs from 0 at `left` to 1 at `right`
        uint32_t at10, at610, at1210;
        bool mirrored = false;
    };
    const Case cases[] = {
        {false, -1010, 1550, 100, 600, row[25], row[40], row[55]},
        {false, 1550, -1010, 100, 600, row[38], row[23], row[8], true},
        {true, -99400, 60600, -2000, 3000, wide[2], wide[2], wide[2]}, // texel 2: -19400 to 20600
    };
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 8)
                return false;
        return true;
    };
    for (const char* driver : {"", "software"}) {
        SCOPED_TRACE(*driver ? driver : "default driver");
        auto& renderer = Renderer::Get();
        renderer.Close();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        WindowOptions options;
        options.hidden = true;
        bool open = renderer.Open(options);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        ASSERT_TRUE(open) << renderer.LastError();
        Texture* rowTexture = renderer.CreateTexture(64, 1, row.data());
        Texture* wideTexture = renderer.CreateTexture(4, 1, wide);
        Vec2 window = renderer.WindowSize();
        for (const Case& c : cases) {
            if (c.mirrored && *driver) continue;
            SCOPED_TRACE(c.left);
            renderer.BeginFrame(Color::FromBytes(0, 0, 0));
            Color tint{1, 1, 1, 1};
            Vertex quad[4] = {{{c.left, c.top}, tint, {0, 0}},
                              {{c.right, c.top}, tint, {1, 0}},
                              {{c.right, c.bottom}, tint, {1, 1}},
                              {{c.left, c.bottom}, tint, {0, 1}}};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            renderer.Submit(c.wide ? wideTexture : rowTexture, quad, indices);
            renderer.Flush();
            auto pixels = renderer.ReadPixels();
            EXPECT_PRED2(near, PixelAt(pixels, window, 10, 360), c.at10);
            EXPECT_PRED2(near, PixelAt(pixels, window, 610, 360), c.at610);
            EXPECT_PRED2(near, PixelAt(pixels, window, 1210, 360), c.at1210);
            renderer.EndFrame();
        }
        renderer.DestroyTexture(rowTexture);
        renderer.DestroyTexture(wideTexture);
    }
}
