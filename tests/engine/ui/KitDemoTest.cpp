// The widget kit's demo screen, drawn offscreen from the source drawings: it must load without a
// single error, its buttons and tabs must be reachable by touch, and with KV_SHOTS set it saves a
// picture in English and one in Korean for judging the look.
#include "UiFixture.h"

#include "engine/render/Atlas.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace engine;
using namespace testing_ui;
namespace fs = std::filesystem;

namespace {

// Each drawing rasterised to its own page; its nine-slice border read from data-border.
bool RasteriseKit(const fs::path& source, const fs::path& out) {
    // The folder has to exist before the loop, since neither the pictures nor ui.json, both
    // written into it, would create it.
    fs::create_directories(out / "Images");
    // The scenes, styles and templates are linked, not copied, so the test reads the source tree's
    // own files.
    for (auto dir : {"Scenes", "Styles", "Templates"})
        fs::create_directory_symlink(source / dir, out / dir);
    std::string pages, sprites;
    // The count is the page's index, part of its file name and the sign that a comma is needed. It
    // rises only once a drawing is written down, so skipped files leave no gap in the indices.
    int page = 0;
    for (auto& e : fs::directory_iterator(source / "Images/ui")) {
        if (e.path().extension() != ".svg") continue;
        std::string name = e.path().stem().string(), png = fmt::format("ui_{}.png", page);
        std::string cmd =
            fmt::format("rsvg-convert '{}' -o '{}'", e.path().string(), (out / "Images" / png).string());
        // One failed drawing ends the whole run before ui.json is written, and the caller's
        // assertion stops the test.
        if (std::system(cmd.c_str()) != 0) return false;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::smatch m;
        std::string s = text.str();
        std::regex_search(s, m, std::regex(R"re(width="(\d+)" height="(\d+)")re"));
        // Copied out now because the search for the border reuses m. The matches point into s,
        // which is why the text is held in a named string.
        std::string w = m[1], h = m[2];
        std::string border = "0, 0, 0, 0";
        // A drawing with data-border="12 12 8 8" gets the border 12, 12, 8, 8 in that order; one
        // without it keeps four zeros.
        if (std::regex_search(s, m, std::regex(R"re(data-border="([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)")re")))
            border = fmt::format("{}, {}, {}, {}", m[1].str(), m[2].str(), m[3].str(), m[4].str());
        pages += fmt::format("{}\"{}\"", page ? ", " : "", png);
        // The sprite fills its page, hence x and y of 0 and the drawing's own width and height.
        sprites += fmt::format(
            "{}\"{}\": {{\"page\": {}, \"x\": 0, \"y\": 0, \"w\": {}, \"h\": {}, \"border\": [{}]}}",
            page ? ", " : "", name, page, w, h, border);
        ++page;
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // function returns.
    std::ofstream(out / "Images/ui.json")
        << "{\"pages\": [" << pages << "], \"sprites\": {" << sprites << "}}";
    return true;
}

// Keys are the whole English text, colour tags included, and must match to the letter: a text
// changed in the scene but not here finds no entry and stays English.
const std::map<std::string, std::string> kKorean = {
    {"Widget kit", "위젯 모음"},
    {"Map", "지도"},
    {"Locked", "잠김"},
    {"Sound effects", "효과음"},
    {"Music", "배경음악"},
    {"Enter an event code", "이벤트 코드를 입력하세요"},
    {"Food 62 / 100", "식량 62 / 100"},
    {"Mana 20 / 50", "마나 20 / 50"},
    {"Victory", "승리"},
    {"Rewards", "보상"},
    {"Goals", "목표"},
    {"Log", "기록"},
    {"Win within 180 seconds", "180초 안에 승리"},
    {"Deploy 5 <color=#2f9c95>Shield Soldiers</color>", "<color=#2f9c95>방패병</color> 5명 배치"},
    {"Destroy every transporter", "수송차를 모두 파괴"},
    {"HQ", "본부"},
    {"Next battle", "다음 전투"},
    {"Not enough food to deploy", "식량이 부족해 배치할 수 없습니다"},
    {"Shield Soldier deployed", "방패병 배치"},
    {"Tank destroyed an enemy tower", "전차가 적 포탑을 파괴"},
    {"Mana full: skill ready", "마나 가득: 스킬 준비"},
    {"Enemy transporter escaped", "적 수송차 탈출"},
    {"Commander used Greatsword", "지휘관이 대검을 사용"},
    {"Enemy base destroyed", "적 기지 파괴"},
};

} // namespace

// Here root is the folder the asset tree is made in, not a built object as in most tests; the
// objects are reached through the canvas found in the loaded scene.
TEST_F(UiTest, KitDemoLoadsCleanlyAndItsWidgetsAreReachable) {
    // The source tree: from the environment, else from where this file sits (tests/engine/ui).
    const char* env = std::getenv("KV_SOURCE");
    // The four steps up drop the file name, then ui, engine and tests, which leaves the top of the
    // tree. Moving this file to another depth changes the count.
    fs::path source =
        env ? fs::path(env) : fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    if (!fs::exists(source / "Assets/Scenes/KitDemo.xml") ||
        std::system("command -v rsvg-convert >/dev/null") != 0)
        GTEST_SKIP() << "no source tree or rsvg-convert";
    ASSERT_TRUE(RasteriseKit(source / "Assets", root));
    render::WindowOptions options;
    options.hidden = true;
    ASSERT_TRUE(render::Renderer::Get().Open(options)) << render::Renderer::Get().LastError();
    render::LoadAtlases();
    RegisterRenderComponents();
    AddRenderSystems();
    auto& world = World::Get();
    world.sceneBuilder = [](Scene& scene, const std::string& name) { SceneLoader::BuildScene(scene, name); };
    world.SetBuildList({"KitDemo"});
    world.LoadScene(0);
    // Thirty steps of 1/60 make half a second of engine time, so errors raised while the screen
    // runs are counted too, not just those from loading.
    for (int i = 0; i < 30; ++i)
        Engine::Get().Frame(1.0f / 60, true);
    ASSERT_EQ(ErrorCount(), 0);

    Object* canvas = world.Find("Canvas");
    ASSERT_TRUE(canvas);
    for (auto path : {"victory/frame/body/dialogRoot/actions/btnNext",
                      "victory/frame/body/dialogRoot/tabs/tabGoals", "victory/frame/btnClose"})
        EXPECT_TRUE(ui::EventSystem::TapPoint(At(*canvas, path))) << path;
    // The open dialog's shade keeps touches from everything behind it, though it is clear here.
    EXPECT_FALSE(ui::EventSystem::TapPoint(At(*canvas, "widgets/body/list/buttons/btnPlain")));

    const char* shots = std::getenv("KV_SHOTS");
    if (shots) EXPECT_TRUE(render::Renderer::Get().Screenshot(fmt::format("{}/kit-en.png", shots)));
    // The lookup hands out pointers into kKorean, which lives as long as the program. The key is
    // copied to a string because this map can only be searched by one.
    ui::SetTextLookup([](std::string_view key) -> const std::string* {
        auto it = kKorean.find(std::string(key));
        return it == kKorean.end() ? nullptr : &it->second;
    });
    for (int i = 0; i < 3; ++i)
        Engine::Get().Frame(1.0f / 60, true);
    if (shots) EXPECT_TRUE(render::Renderer::Get().Screenshot(fmt::format("{}/kit-ko.png", shots)));

    // Tabs switch their pages by touch.
    auto tap = [](Object& o) {
        // A failed assertion leaves only this lambda, not the test, but it keeps the empty point
        // from being used.
        auto p = ui::EventSystem::TapPoint(o);
        ASSERT_TRUE(p);
        Tap(*p);
    };
    tap(At(*canvas, "victory/frame/body/dialogRoot/tabs/tabLog"));
    Engine::Get().Frame(1.0f / 60, true);
    EXPECT_TRUE(At(*canvas, "victory/frame/body/dialogRoot/pages/log").ActiveSelf());
    EXPECT_FALSE(At(*canvas, "victory/frame/body/dialogRoot/pages/rewards").ActiveSelf());
    if (shots) EXPECT_TRUE(render::Renderer::Get().Screenshot(fmt::format("{}/kit-ko-log.png", shots)));
    // The lookup is shared by all texts, so it is cleared to keep the Korean out of tests that run
    // later.
    ui::SetTextLookup({});
    render::Renderer::Get().Close();
}
