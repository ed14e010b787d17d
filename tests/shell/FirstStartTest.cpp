// Plays the first start headless: the real tables and scene, a fresh data folder.
#include "app/Application.h"
#include "common/AtlasImages.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "save/Inventory.h"
#include "save/Settings.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(FirstStart, StoryAndConsentShowAndTheStartButtonComesWithinTwoSeconds) {
    // Set before the application starts, so that SDL finds it when it picks a video driver and
    // needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::Options options;
    options.assets = fs::path(std::getenv("KV_ASSETS"));
    options.userDir = fs::temp_directory_path() / ("kv-shell-" + std::to_string(::getpid()));
    fs::remove_all(options.userDir);
    options.headless = true;
    app::Application application(options);
    ASSERT_TRUE(application.Start());
    auto started = std::chrono::steady_clock::now();
    engine::Object* on = nullptr;
    // The frames run without a pause, so the 2000 steps, some 33 seconds of game time, only bound
    // the loop. The two seconds checked below are real time.
    for (int frame = 0; frame < 2000; ++frame) {
        application.Frame(1.0f / 60, false);
        // Looked up afresh in each frame, because the button may not be in the world yet and the
        // result may be null.
        on = engine::World::Get().Find("Canvas/startBtn/on");
        if (on && on->ActiveSelf()) break;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(on && on->ActiveSelf());
    EXPECT_LT(seconds, 2.0);
    // The story and the consent must still be up at the moment the button appears, since no
    // further frame has run.
    EXPECT_TRUE(engine::World::Get().Find("Canvas/Contents/OpeningRoot/Opening")->ActiveSelf());
    EXPECT_TRUE(engine::World::Get().Find("Canvas/Contents/Policy")->ActiveSelf());
    // Every one of the seven atlases the screens draw from names an atlas of the baked assets.
    auto& atlases = *data::GlobalState::atlasImgs;
    for (auto* atlas : {&atlases.item, &atlases.common, &atlases.commander, &atlases.allyMinion,
                        &atlases.battleCommander, &atlases.shop, &atlases.battleUI})
        EXPECT_TRUE(fs::exists(options.assets / "Images" / (atlas->name + ".json"))) << atlas->name;
    // The item screens' display order: each recipe family's made items, in recipe-table order.
    using data::GlobalState;
    ASSERT_TRUE(GlobalState::sortedItemList);
    // Turns each recipe's key into the ID of the item it makes, keeping the order of the rows. A
    // recipe whose key has no item makes at() throw, which fails the test.
    auto madeItems = [](const auto& recipes) {
        std::vector<int> ids;
        for (const auto& recipe : data::RowsOf(recipes))
            ids.push_back(GlobalState::itemInfoDic.at(recipe.Key).ID);
        return ids;
    };
    const auto& sorted = *GlobalState::sortedItemList;
    // Comparing vectors checks the order as well as the contents.
    EXPECT_EQ(sorted.minItemFdList, madeItems(GlobalState::itemMinFdDatas));
    EXPECT_EQ(sorted.minItemToList, madeItems(GlobalState::itemMinToDatas));
    EXPECT_EQ(sorted.comItemFdList, madeItems(GlobalState::itemComFdDatas));
    EXPECT_EQ(sorted.comItemToList, madeItems(GlobalState::itemComToDatas));
    EXPECT_EQ(sorted.comItemSkList, madeItems(GlobalState::itemComSkDatas));
    // Two empty lists would also compare equal, so this shows that the tables behind the
    // comparison had rows.
    EXPECT_FALSE(sorted.comItemSkList.empty());
    // Pictures are taken only when KV_SHOTS names a folder; the checks above do not depend on it.
    if (const char* shots = std::getenv("KV_SHOTS")) {
        for (auto [lang, name] :
             {std::pair{data::LangCodeEnumData::EN, "en"}, std::pair{data::LangCodeEnumData::KR, "kr"}}) {
            // A frame runs after each change and before each picture, so that the picture shows
            // the new language or the panel gone.
            data::GlobalState::settings->SetLang(lang);
            application.Frame(1.0f / 60, true);
            engine::render::Renderer::Get().Screenshot(std::string(shots) + "/loading_consent_" + name +
                                                       ".png");
            // The panels come off one at a time: the first picture has both, the second only the
            // opening, the third the bare loading screen.
            engine::World::Get().Find("Canvas/Contents/Policy")->SetActive(false);
            application.Frame(1.0f / 60, true);
            engine::render::Renderer::Get().Screenshot(std::string(shots) + "/opening_" + name + ".png");
            engine::World::Get().Find("Canvas/Contents/OpeningRoot/Opening")->SetActive(false);
            application.Frame(1.0f / 60, true);
            engine::render::Renderer::Get().Screenshot(std::string(shots) + "/loading_" + name + ".png");
            // Both panels go back up so that the next language starts from the same screen.
            engine::World::Get().Find("Canvas/Contents/Policy")->SetActive(true);
            engine::World::Get().Find("Canvas/Contents/OpeningRoot/Opening")->SetActive(true);
        }
    }
    // Checked last, so errors logged while taking the pictures count too.
    EXPECT_EQ(engine::ErrorCount(), 0);
    application.Quit();
}
