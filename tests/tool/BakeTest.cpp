/*
 * Runs the baker as a separate process on a small asset tree in the temp folder, then judges it by
 * its exit status, its log and the files it leaves. The fixture builds a fresh tree for each test.
 * Tests then edit the sources and bake again, so what one bake knows of the last comes from disk.
 * File times tell an output that was left alone from one written again.
 */
#include <SDL_image.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct BakeFolder : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("kv-bake-" + std::to_string(::getpid()));
    // The output lies beside the sources, not inside them, so a bake does not take its own results
    // as input, and removing root clears both.
    fs::path source = root / "Assets", out = root / "baked";

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(source / "Images/ui/buttons");
        fs::create_directories(source / "Scenes");
        Write("Scenes/Title.xml", "<Scene/>");
        // A 40x20 button with a nine-slice border, and a figure with two parts.
        Write(
            "Images/ui/buttons/btn.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-pivot="0.5 0" data-border="4 5 6 7">
                 <rect width="40" height="20" fill="#f2b63c"/></svg>)");
        // With no width or height, the viewBox gives the size, 100x200. The drawing's own pivot is
        // a pair of fractions with y counted from the bottom, while a part's pivot is a point in
        // drawing units with y counted downwards.
        Write("Images/ui/soldier.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 200" data-pivot="0.5 0">
                 <g id="body"><rect x="30" y="80" width="40" height="100" fill="#2f9c95"/></g>
                 <g id="head" data-pivot="50 80"><circle cx="50" cy="60" r="20" fill="#7fd6c8"/></g></svg>)");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((source / relative).parent_path());
        std::ofstream(source / relative) << text;
    }
    // Returns the status from std::system, where 0 means success. Both output streams go to
    // bake.log, which each run overwrites, so Log() tells only of the latest bake.
    int Bake(const std::string& extra = "") {
        std::string command = std::string(KV_TOOL) + " bake --source " + source.string() + " --out " +
                              out.string() + " " + extra + " >" + (root / "bake.log").string() + " 2>&1";
        return std::system(command.c_str());
    }
    std::string Log() {
        std::ifstream in(root / "bake.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A missing or malformed index makes the parse throw, which gtest reports as a failure of the
    // test.
    nlohmann::json Atlas() {
        std::ifstream in(out / "Images/ui.json");
        return nlohmann::json::parse(in);
    }
};

} // namespace

TEST_F(BakeFolder, DrawingsBecomeAnAtlasWithPivotsBordersAndParts) {
    ASSERT_EQ(Bake(), 0) << Log();
    auto atlas = Atlas();
    EXPECT_EQ(atlas["pages"], nlohmann::json::array({"ui_0.png"}));
    auto& btn = atlas["sprites"]["btn"];
    EXPECT_EQ(btn["w"], 40);
    EXPECT_EQ(btn["h"], 20);
    EXPECT_EQ(btn["pivot"], nlohmann::json::array({0.5, 0.0}));
    EXPECT_EQ(btn["border"], nlohmann::json::array({4.0, 5.0, 6.0, 7.0}));
    EXPECT_EQ(atlas["sprites"]["soldier"]["h"], 200);

    // The head is cropped to its ink and turns about its neck, 80 units down the drawing.
    auto& head = atlas["sprites"]["soldier/head"];
    // The circle at (50, 60) with radius 20 covers x 30 to 70 and y 40 to 80, hence a 40x40 crop.
    // The pivot (50, 80) is then halfway across it and on its bottom edge: 0.5 and 0.
    EXPECT_EQ(head["w"], 40);
    EXPECT_EQ(head["h"], 40);
    EXPECT_DOUBLE_EQ(head["pivot"][0].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(head["pivot"][1].get<double>(), 0.0);
    // Measured up from the bottom of the drawing: 200 - 80 = 120.
    EXPECT_DOUBLE_EQ(head["at"][1].get<double>(), 120.0); // 80 units above the feet
    EXPECT_TRUE(atlas["sprites"].contains("soldier/body"));

    // The pixels are where the description says: the button's gold, the head's pale teal.
    SDL_Surface* page = IMG_Load((out / "Images/ui_0.png").c_str());
    ASSERT_NE(page, nullptr);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which pixel() relies on. Rows
    // are stepped by pitch because they may be padded beyond width * 4.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch +
                         static_cast<ptrdiff_t>(x) * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // Both samples are taken at the middle of the sprite, away from edges where smoothing would
    // blend the colour.
    EXPECT_EQ(pixel(btn["x"].get<int>() + 20, btn["y"].get<int>() + 10),
              (std::array<int, 4>{0xf2, 0xb6, 0x3c, 255}));
    EXPECT_EQ(pixel(head["x"].get<int>() + 20, head["y"].get<int>() + 20),
              (std::array<int, 4>{0x7f, 0xd6, 0xc8, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(page);

    EXPECT_TRUE(fs::exists(out / "Scenes/Title.xml"));
    // A drawing reaches the output only as pixels on a page, while the scene file keeps its own
    // path.
    EXPECT_FALSE(fs::exists(out / "Images/ui/buttons/btn.svg"));
    // The source tree has no Fonts folder, so the baker must bring these itself.
    for (auto font : {"BMDOHYEON_ttf.ttf", "NanumSquareRoundB.ttf", "NanumGothicBold.ttf",
                      "DoHyeon-LICENSE.txt", "Nanum-LICENSE.txt"})
        EXPECT_TRUE(fs::exists(out / "Fonts" / font)) << font;
}

TEST_F(BakeFolder, OnlyChangedInputsAreBakedAgain) {
    ASSERT_EQ(Bake(), 0) << Log();
    auto atlasTime = fs::last_write_time(out / "Images/ui.json");
    auto sceneTime = fs::last_write_time(out / "Scenes/Title.xml");
    // Without the pause, a file written again could get the same time as before and pass for
    // untouched.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(Bake(), 0) << Log();
    EXPECT_EQ(fs::last_write_time(out / "Images/ui.json"), atlasTime);
    EXPECT_EQ(fs::last_write_time(out / "Scenes/Title.xml"), sceneTime);

    Write("Images/ui/buttons/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)");
    ASSERT_EQ(Bake(), 0) << Log();
    // The new drawing has no ink, yet its width is 30: a whole drawing keeps its declared size,
    // and only parts are cropped.
    EXPECT_EQ(Atlas()["sprites"]["btn"]["w"], 30);
    EXPECT_EQ(fs::last_write_time(out / "Scenes/Title.xml"), sceneTime);

    // A drawing added deep in the atlas folder is picked up.
    Write("Images/ui/buttons/round/dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    ASSERT_EQ(Bake(), 0) << Log();
    EXPECT_TRUE(Atlas()["sprites"].contains("dot"));

    // A new scale is a new bake, at twice the pixels.
    ASSERT_EQ(Bake("--scale 2"), 0) << Log();
    // No source has changed since the last bake, so the option alone must cause this one. Widths
    // double: 100 to 200, and the head's 40 to 80.
    EXPECT_EQ(Atlas()["sprites"]["soldier"]["w"], 200);
    EXPECT_EQ(Atlas()["sprites"]["soldier/head"]["w"], 80);
}

// A source renamed or deleted takes its output with it, atlas pages included, while what is
// still made stays untouched; a failed bake removes nothing.
TEST_F(BakeFolder, OutputsOfRenamedOrDeletedSourcesGo) {
    // A second folder under Images makes a second atlas, with its own fx.json and fx_0.png.
    Write("Images/fx/spark.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"/>)");
    Write("Templates/Shots/old_bump.xml", "<Template/>");
    ASSERT_EQ(Bake(), 0) << Log();
    ASSERT_TRUE(fs::exists(out / "Images/fx_0.png"));
    auto sceneTime = fs::last_write_time(out / "Scenes/Title.xml");

    fs::rename(source / "Templates/Shots/old_bump.xml", source / "Templates/Shots/new_bumper.xml");
    // The rename and the broken drawing meet in one bake, so there is an old output to remove at
    // the moment the bake fails.
    Write("Images/ui/broken.svg", "plain text");
    ASSERT_NE(Bake(), 0);
    EXPECT_TRUE(fs::exists(out / "Templates/Shots/old_bump.xml")) << "a failed bake keeps the folder";

    fs::remove(source / "Images/ui/broken.svg");
    // With the broken drawing gone, this bake must also make up for the removal that the failed
    // one put off.
    fs::remove_all(source / "Images/fx");
    ASSERT_EQ(Bake(), 0) << Log();
    EXPECT_FALSE(fs::exists(out / "Templates/Shots/old_bump.xml"));
    EXPECT_TRUE(fs::exists(out / "Templates/Shots/new_bumper.xml"));
    EXPECT_FALSE(fs::exists(out / "Images/fx.json"));
    EXPECT_FALSE(fs::exists(out / "Images/fx_0.png"));
    EXPECT_TRUE(fs::exists(out / "Images/ui_0.png"));
    EXPECT_TRUE(fs::exists(out / "Fonts/BMDOHYEON_ttf.ttf"));
    EXPECT_EQ(fs::last_write_time(out / "Scenes/Title.xml"), sceneTime);
    // A removal is named in the log, so the check for "removed" below can show that an idle bake
    // made none.
    EXPECT_NE(Log().find("old_bump.xml"), std::string::npos) << Log();

    // A bake with nothing to do removes nothing.
    ASSERT_EQ(Bake(), 0) << Log();
    EXPECT_EQ(Log().find("removed"), std::string::npos) << Log();
    EXPECT_TRUE(fs::exists(out / "Images/ui.json"));
}

// A folder of other files given as the bake's output is never cleared, not even on a later bake.
TEST_F(BakeFolder, AFolderTheBakeDidNotMakeKeepsItsFiles) {
    fs::create_directories(out);
    // The file is there before the first bake. The second bake then meets a folder holding its own
    // earlier outputs, where notes.txt, made from no source, could be mistaken for a leftover.
    std::ofstream(out / "notes.txt") << "mine";
    ASSERT_EQ(Bake(), 0) << Log();
    ASSERT_EQ(Bake(), 0) << Log();
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
    EXPECT_TRUE(fs::exists(out / "Scenes/Title.xml"));
}

TEST_F(BakeFolder, ABrokenDrawingFailsTheBakeAndIsNamed) {
    // Three ways to break: a tag cut short, no markup at all, and a valid drawing whose pivot is
    // not a pair of numbers. Each overwrites the same file, so every failure comes from its own
    // text.
    for (std::string broken :
         {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"", "plain text",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9" data-pivot="left"/>)"}) {
        Write("Images/ui/broken.svg", broken);
        EXPECT_NE(Bake(), 0) << broken;
        EXPECT_NE(Log().find("broken.svg"), std::string::npos) << Log();
    }
}

// Folders naming one sheet are packed onto shared pages, each index keeping its own sprites, even
// when both have a sprite of the same name; a settings line the baker does not know fails it.
TEST_F(BakeFolder, AtlasesOfOneSheetShareItsPagesAndKeepTheirOwnSprites) {
    Write("Images/fx/soldier.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"/>)");
    // The # line is a comment. The sheet line sends the sprites of fx to the pages of ui, so
    // fx.json must point to ui_0.png rather than to a page of its own.
    Write("Images/fx/atlas.txt", "# drawn among the figures\nsheet ui\n");
    Write("Images/ui/atlas.txt", "pageSize 512\n");
    ASSERT_EQ(Bake(), 0) << Log();
    std::ifstream in(out / "Images/fx.json");
    auto fx = nlohmann::json::parse(in);
    auto ui = Atlas();
    EXPECT_EQ(fx["pages"], nlohmann::json::array({"ui_0.png"}));
    EXPECT_EQ(ui["pages"], fx["pages"]);
    // The count shows that the index of fx does not list the sprites of ui, though they share a
    // page.
    EXPECT_EQ(fx["sprites"].size(), 1u);
    EXPECT_EQ(fx["sprites"]["soldier"]["w"], 12);
    EXPECT_EQ(ui["sprites"]["soldier"]["w"], 100);
    // Both indexes list just one page, so equal x and y would mean that the two soldiers lie on
    // top of each other.
    EXPECT_FALSE(ui["sprites"]["soldier"]["x"] == fx["sprites"]["soldier"]["x"] &&
                 ui["sprites"]["soldier"]["y"] == fx["sprites"]["soldier"]["y"]);
    SDL_Surface* page = IMG_Load((out / "Images/ui_0.png").c_str());
    ASSERT_TRUE(page);
    // The width comes from the pageSize line in the settings of ui, the folder that gives the
    // sheet its name.
    EXPECT_EQ(page->w, 512);
    SDL_FreeSurface(page);
    EXPECT_FALSE(fs::exists(out / "Images/fx/atlas.txt")) << "settings are not copied as assets";

    Write("Images/fx/atlas.txt", "pages 3\n");
    EXPECT_NE(Bake(), 0);
    EXPECT_NE(Log().find("atlas.txt:1"), std::string::npos) << Log();
}
