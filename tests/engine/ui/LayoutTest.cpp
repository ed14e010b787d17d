#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <fstream>
#include <tuple>

using namespace engine;
using namespace testing_ui;

namespace {
// The rect in window pixels (x, y from the top-left), as the player sees it.
Rect OnWindow(Object& o) {
    auto* canvas = ui::Canvas::Of(o);
    auto space = canvas->Space();
    Rect r = o.transform.rect;
    Affine m = canvas->ToCanvas(o);
    Vec2 a = space.ToWindow(m.Apply({r.x, r.y + r.h})), b = space.ToWindow(m.Apply({r.x + r.w, r.y}));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}
} // namespace

// The canvas keeps 720 lines at every shape: at 4:3 it narrows (960x720 units at 16/15 px a
// unit); at 21:9 it grows wider (1680x720 at 1.5). Edges anchored to a side stay on that side;
// stretched ones follow the window.
TEST_F(UiTest, AnchorsAndStretchFollowTheWindowShape) {
    struct Case {
        Vec2 window;
        std::string anchor;
        Rect want; // window pixels
    };
    const std::string attrs[] = {
        R"(anchor="top" at="0 -40" size="200 50")",      R"(anchor="bottom-right" at="-10 10" size="100 60")",
        R"(anchor="stretch" offset="10 20 30 40")",      R"(anchor="top-stretch" size="0 80" at="0 0")",
        R"(anchor="center" size="300 100" pivot="0 0")",
    };
    constexpr float s = 16.0f / 15;
    const Case cases[] = {
        // 4:3: 1024x768, canvas 960x720
        {{1024, 768}, attrs[0], {(480 - 100) * s, 40 * s, 200 * s, 50 * s}},
        {{1024, 768}, attrs[1], {1024 - 110 * s, 768 - 70 * s, 100 * s, 60 * s}},
        {{1024, 768}, attrs[2], {10 * s, 40 * s, 1024 - 40 * s, 768 - 60 * s}},
        {{1024, 768}, attrs[3], {0, 0, 1024, 80 * s}},
        {{1024, 768}, attrs[4], {512, 384 - 100 * s, 300 * s, 100 * s}},
        // Narrower than 4:3 the whole canvas shrinks: 800x720 pixels hold 960x900 units
        {{800, 720}, attrs[3], {0, 0, 800, 80 * 800.0f / 960}},
        // 21:9: 2520x1080, scale 1.5, canvas 1680x720
        {{2520, 1080}, attrs[0], {(840 - 100) * 1.5f, 60, 300, 75}},
        {{2520, 1080}, attrs[1], {2520 - 165, 1080 - 105, 150, 90}},
        {{2520, 1080}, attrs[2], {15, 60, 2520 - 60, 1080 - 90}},
        {{2520, 1080}, attrs[3], {0, 0, 2520, 120}},
        {{2520, 1080}, attrs[4], {1260, 540 - 150, 450, 150}},
    };
    for (auto& c : cases) {
        ui::Canvas::SetHeadlessWindowSize(c.window);
        Object& root = Build("<Canvas><Panel name=\"p\" " + c.anchor + "/></Canvas>");
        ExpectRect(OnWindow(At(root, "p")), c.want, c.anchor + " at " + std::to_string(int(c.window.x)));
        World::Get().Destroy(root);
        World::Get().ProcessRemovals();
    }
}

TEST_F(UiTest, NestedRectsAndRowsPlaceChildrenInSiblingOrder) {
    Object& root = Build(R"(<Canvas>
        <Panel name="box" anchor="bottom-left" at="100 100" size="400 200">
          <Row name="row" anchor="stretch" spacing="10" padding="20 0 0 0" childAlign="left">
            <Panel name="a" size="50 40"/><Panel name="hidden" size="500 40" active="false"/>
            <Panel name="b" size="60 40"/><Panel name="c" size="70 40"/>
          </Row>
          <Column name="col" anchor="stretch" spacing="5" padding="0 0 0 10" childAlign="top" expand="true">
            <Panel name="x" size="10 30"/><Panel name="y" size="10 20"/>
          </Column>
        </Panel></Canvas>)");
    // The box's lower left corner is 100 units from the canvas' lower left: window y = 720 - 300.
    ExpectRect(OnWindow(At(root, "box")), {100, 420, 400, 200}, "box");
    ExpectRect(OnWindow(At(root, "box/row/a")), {120, 500, 50, 40}, "a");
    ExpectRect(OnWindow(At(root, "box/row/b")), {180, 500, 60, 40}, "b after a, hidden skipped");
    ExpectRect(OnWindow(At(root, "box/row/c")), {250, 500, 70, 40}, "c");
    ExpectRect(OnWindow(At(root, "box/col/x")), {100, 430, 400, 30}, "x stretched across");
    ExpectRect(OnWindow(At(root, "box/col/y")), {100, 465, 400, 20}, "y below x");
}

// A shared row keeps its spacing and hands the room a wider window adds to its children alike.
TEST_F(UiTest, SharedRowWidensItsChildrenWithTheWindow) {
    for (float width : {1280.0f, 2520.0f}) {
        ui::Canvas::SetHeadlessWindowSize({width, width == 1280 ? 720.0f : 1080.0f});
        Object& root = Build(R"(<Canvas>
            <Row name="row" anchor="bottom-stretch" at="0 0" size="-880 80" spacing="10" share="true">
              <Panel name="a" size="64 80"/><Panel name="off" size="64 80" active="false"/>
              <Panel name="b" size="64 80"/><Panel name="c" size="64 80"/>
            </Row></Canvas>)");
        // 400 units at 1280 wide, 800 on the 1680 units of 21:9.
        const float row = width == 1280 ? 400 : 800, each = (row - 20) / 3;
        const float scale = width == 1280 ? 1 : 1.5f, left = (width / scale - row) / 2;
        for (auto [name, i] : {std::pair{"a", 0}, {"b", 1}, {"c", 2}}) {
            Rect r = OnWindow(At(root, std::string("row/") + name));
            EXPECT_NEAR(r.w, each * scale, 0.01f) << name << " at " << width;
            EXPECT_NEAR(r.x, (left + i * (each + 10)) * scale, 0.01f) << name << " at " << width;
        }
        World::Get().Destroy(root);
        World::Get().ProcessRemovals();
    }
}

// With keepHidden a hidden child keeps its share, so the others stay where they stood.
TEST_F(UiTest, ARowThatKeepsHiddenPlacesLeavesAGap) {
    Object& root = Build(R"(<Canvas>
        <Row name="row" anchor="bottom-stretch" at="0 0" size="-880 80" spacing="10" share="true" keepHidden="true">
          <Panel name="a" size="64 80"/><Panel name="off" size="64 80" active="false"/>
          <Panel name="b" size="64 80"/><Panel name="c" size="64 80"/>
        </Row></Canvas>)");
    const float each = (400.0f - 30) / 4, left = (1280.0f - 400) / 2;
    for (auto [name, i] : {std::pair{"a", 0}, {"b", 2}, {"c", 3}}) {
        Rect r = OnWindow(At(root, std::string("row/") + name));
        EXPECT_NEAR(r.w, each, 0.01f) << name;
        EXPECT_NEAR(r.x, left + static_cast<float>(i) * (each + 10), 0.01f) << name;
    }
}

TEST_F(UiTest, GridAndFitGrowTheContent) {
    Object& root = Build(R"(<Canvas>
        <Grid name="g" anchor="top" size="330 0" cell="100 50" spacing="10" fit="true">
          <Panel/><Panel/><Panel/><Panel name="fourth"/><Panel/>
        </Grid></Canvas>)");
    Object& g = At(root, "g");
    EXPECT_FLOAT_EQ(g.transform.rect.h, 110); // two rows of 50 and a gap
    ExpectRect(OnWindow(At(root, "g/fourth")), {640 - 160, 60, 100, 50},
               "fourth starts the second row, block centred");
}

// A set number of columns keeps its cells on a group too narrow for them, each cell narrower;
// on a group wide enough the cells keep their own width.
TEST_F(UiTest, AGridOfSetColumnsNarrowsItsCellsToStayInside) {
    for (auto [width, cellWidth] : {std::pair{250.f, 80.f}, std::pair{400.f, 100.f}}) {
        Object& root = Build(fmt::format(R"(<Canvas>
            <Grid name="g" anchor="top-left" pivot="0 1" size="{} 0" cell="100 50" spacing="5"
                  columns="3" fit="true"><Panel/><Panel/><Panel name="third"/><Panel/></Grid></Canvas>)",
                                         width));
        Rect third = At(root, "g/third").transform.rect;
        EXPECT_FLOAT_EQ(third.w, cellWidth) << width;
        Rect g = At(root, "g").transform.rect;
        EXPECT_LE(At(root, "g/third").transform.anchoredPosition.x + third.w, g.w + 0.01f) << width;
        EXPECT_FLOAT_EQ(g.h, 105) << width; // still two rows of four cells
    }
}

TEST_F(UiTest, BadLayoutAttributesAreErrorsWithTheLine) {
    SceneLoader::BuildFromText("<Canvas>\n<Panel anchor=\"middle\"/></Canvas>", "bad.xml");
    EXPECT_EQ(ErrorCount(), 1);
    ResetErrorCount();
}

// A marker on a board keeps its place on the board's picture at every shape: fitted, the whole
// board shows; covering, the board fills the window and its overhang is cut evenly.
TEST_F(UiTest, AspectFrameScalesItsBoardEvenlyToFitOrCoverTheWindow) {
    struct Case {
        Vec2 window;
        bool cover;
        float scale; // board units to window pixels
    };
    // Windows 1280x720, 1024x768 and 2520x1080: the board's scale in window pixels.
    const Case cases[] = {
        {{1280, 720}, false, 1},           {{1280, 720}, true, 1},      {{1024, 768}, false, 0.8f},
        {{1024, 768}, true, 0.8f * 4 / 3}, {{2520, 1080}, false, 1.5f}, {{2520, 1080}, true, 1.96875f},
    };
    for (auto& c : cases) {
        ui::Canvas::SetHeadlessWindowSize(c.window);
        Object& root = Build(
            std::string(
                R"(<Canvas><Object name="board" anchor="stretch"><AspectFrame size="1280 720" cover=")") +
            (c.cover ? "true" : "false") +
            R"("/><Panel name="mark" anchor="bottom-left" pivot="0 0" at="1180 620" size="100 100"/></Object></Canvas>)");
        const std::string what = std::to_string(int(c.window.x)) + (c.cover ? " covering" : " fitted");
        Rect mark = OnWindow(At(root, "board/mark"));
        // The board's top-right corner, centred in the window.
        const float right = c.window.x / 2 + 640 * c.scale, top = c.window.y / 2 - 360 * c.scale;
        ExpectRect(mark, {right - 100 * c.scale, top, 100 * c.scale, 100 * c.scale}, what);
        World::Get().Destroy(root);
        World::Get().ProcessRemovals();
    }
}

// A shared row that would squeeze its children under minShare breaks into even lines, and a
// NarrowShape gives its object another size on a narrow canvas and the layout's own back on a
// wide one: ten buttons in one row at 16:9, in two rows of five at 4:3.
TEST_F(UiTest, ASharedRowBreaksIntoLinesOnANarrowCanvas) {
    struct Case {
        Vec2 window;
        int perLine;
        float height; // of the row, canvas units
    };
    const Case cases[] = {{{1280, 720}, 10, 84}, {{1024, 768}, 5, 124}, {{1280, 720}, 10, 84}};
    std::string row =
        R"(<Canvas><Row name="row" anchor="bottom-stretch" at="0 8" size="-604 84" spacing="4" share="true" minShare="56"><NarrowShape below="1200" size="-604 124"/>)";
    for (int i = 0; i < 10; ++i)
        row += fmt::format(R"(<Button name="b{}" size="64 84" text=""/>)", i);
    row += "</Row></Canvas>";
    Object& root = Build(row);
    for (auto& c : cases) {
        ui::Canvas::SetHeadlessWindowSize(c.window);
        ui::RectLayout::LayoutAll();
        const float scale = ui::Canvas::Of(At(root, "row"))->Space().scale;
        const std::string what = fmt::format("{}x{}", c.window.x, c.window.y);
        Rect rowRect = OnWindow(At(root, "row"));
        EXPECT_NEAR(rowRect.h, c.height * scale, 0.01f) << what;
        const int lines = 10 / c.perLine;
        for (int i = 0; i < 10; ++i) {
            Rect b = OnWindow(At(root, fmt::format("row/b{}", i)));
            const int line = i / c.perLine, col = i % c.perLine;
            EXPECT_GE(b.w / scale, 56) << what << " b" << i;
            EXPECT_NEAR(b.h, ((c.height - 4 * (lines - 1)) / lines) * scale, 0.01f) << what << " b" << i;
            EXPECT_NEAR(b.y, rowRect.y + line * (b.h + 4 * scale), 0.01f) << what << " b" << i;
            EXPECT_NEAR(b.x, rowRect.x + col * (b.w + 4 * scale), 0.01f) << what << " b" << i;
        }
    }
    EXPECT_EQ(ErrorCount(), 0);
}

// A panel wider than its window narrows to leave `room` beside it, and is its own width again
// where it fits.
TEST_F(UiTest, NarrowShapeKeepsAWidePanelInsideTheWindow) {
    Object& root = Build(
        R"(<Canvas><Panel name="frame" anchor="center" size="1100 600"><NarrowShape room="24"/></Panel></Canvas>)");
    for (auto [window, width] : {std::pair{Vec2{1024, 768}, 936.f}, std::pair{Vec2{1280, 720}, 1100.f},
                                 std::pair{Vec2{1024, 768}, 936.f}}) {
        ui::Canvas::SetHeadlessWindowSize(window);
        ui::RectLayout::LayoutAll();
        EXPECT_NEAR(At(root, "frame").transform.rect.w, width, 0.01f) << window.x;
        EXPECT_NEAR(At(root, "frame").transform.rect.h, 600, 0.01f) << window.x;
    }
}

// A template's default may hold two numbers (a size, a place); a bare name after it is a
// parameter of its own, and a use's value replaces the whole default.
TEST_F(UiTest, TemplateDefaultsKeepBothNumbersOfASize) {
    std::filesystem::create_directories(root / "Templates");
    std::ofstream(root / "Templates/Plate.xml")
        << R"(<Template name="Plate" params="size=300 80 at=0 -20 label">
  <Panel name="Plate" anchor="center" size="{size}" at="{at}"><Text name="txt" text="{label}"/></Panel>
</Template>)";
    SceneLoader::Reload();
    Object& root =
        Build(R"(<Canvas><Plate name="a" label="x"/><Plate name="b" size="100 40" label="y"/></Canvas>)");
    const Transform& a = At(root, "a").transform;
    EXPECT_NEAR(a.rect.w, 300, 0.01f);
    EXPECT_NEAR(a.rect.h, 80, 0.01f);
    EXPECT_NEAR(a.anchoredPosition.y, -20, 0.01f);
    EXPECT_NEAR(At(root, "b").transform.rect.h, 40, 0.01f);
    EXPECT_EQ(At(root, "b/txt").Get<ui::Text>()->text, "y");
}

// A shift across leaves the height to the object's own code: a board that bobs keeps bobbing on a
// narrow window, and goes back to its own place across on a wide one.
TEST_F(UiTest, NarrowShapeAcrossKeepsTheHeightItIsGiven) {
    Object& root = Build(
        R"(<Canvas><Object name="board" anchor="stretch" at="0 0"><NarrowShape below="1100" x="-70"/></Object></Canvas>)");
    Object& board = At(root, "board");
    for (auto [window, x, y] :
         {std::tuple{Vec2{1024, 768}, -70.f, 12.f}, std::tuple{Vec2{1280, 720}, 0.f, -5.f},
          std::tuple{Vec2{1024, 768}, -70.f, 3.f}}) {
        ui::Canvas::SetHeadlessWindowSize(window);
        board.transform.SetAnchoredPosition({board.transform.anchoredPosition.x, y});
        ui::RectLayout::LayoutAll();
        EXPECT_NEAR(board.transform.anchoredPosition.x, x, 0.01f) << window.x;
        EXPECT_NEAR(board.transform.anchoredPosition.y, y, 0.01f) << window.x;
    }
}
