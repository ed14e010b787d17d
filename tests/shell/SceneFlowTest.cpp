// The run-long dialog registry and the scene back-stack, played on the real scenes and templates:
// copies per scene, the toast on top, forgetting a scene's copies, and the stack's pushes and pops.
#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/render/Camera.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/scenes/SafeAreaManager.h"
#include "shell/slots/SlotItem.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using shell::MgmtScene;
using shell::Modal;
using shell::ModalManager;

namespace {

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        options.assets = fs::path(std::getenv("KV_ASSETS"));
        options.userDir = fs::temp_directory_path() / ("kv-flow-" + std::to_string(::getpid()));
        fs::remove_all(options.userDir);
        options.headless = true;
        application = std::make_unique<app::Application>(options);
        ASSERT_TRUE(application->Start());
        // The start button shows once the save key, the records and the tables are ready.
        ASSERT_TRUE(RunUntil([] {
            auto* on = engine::World::Get().Find("Canvas/startBtn/on");
            return on && on->ActiveSelf();
        }));
    }
    void TearDown() override {
        application->Quit();
        fs::remove_all(options.userDir);
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            application->Frame(1.0f / 60, false);
        return done();
    }
    // A move is over when the scene is the target and the black overlay has lifted.
    bool RunUntilShown(const char* scene) {
        return RunUntil([scene] {
            auto& mgmt = *MgmtScene::instance;
            return engine::World::Get().ActiveScene().Name() == scene && mgmt.loaderBG &&
                   !mgmt.loaderBG->ActiveSelf();
        });
    }
    static engine::Object* Open(Modal kind, bool& already) {
        return ModalManager::instance->InitModal(kind, already);
    }

    app::Options options;
    std::unique_ptr<app::Application> application;
};

} // namespace

TEST_F(SceneFlow, DialogsAreCopiedOncePerSceneAndTheToastStaysOnTop) {
    auto& modals = *ModalManager::instance;
    bool already = true;
    engine::Object* quit = Open(Modal::QuitGame, already);
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(already);
    EXPECT_TRUE(quit->ActiveSelf());
    EXPECT_EQ(quit->Parent(), modals.modalGrpTransform.Get());
    EXPECT_FALSE(quit->IsTemplate());
    EXPECT_EQ(Open(Modal::QuitGame, already), quit);
    EXPECT_TRUE(already);

    // The toast goes last; a dialog made after it lies directly below it, and one brought
    // forward again goes there too.
    modals.ShowShortMessage(44);
    engine::Object* toast = modals.shortMsgModalInHierarchy.Get();
    ASSERT_NE(toast, nullptr);
    engine::Object& group = *modals.modalGrpTransform;
    EXPECT_EQ(toast->SiblingIndex(), group.ChildCount() - 1);
    engine::Object* confirm = Open(Modal::Confirm, already);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->SiblingIndex(), toast->SiblingIndex() - 1);
    EXPECT_EQ(toast->SiblingIndex(), group.ChildCount() - 1);
    quit->SetAsFirstSibling();
    Open(Modal::QuitGame, already);
    EXPECT_EQ(quit->SiblingIndex(), toast->SiblingIndex() - 1);

    // A kind the registry does not hold gives nothing and says so.
    int errors = engine::ErrorCount();
    EXPECT_EQ(Open(Modal::ShopRuby, already), nullptr);
    EXPECT_EQ(engine::ErrorCount(), errors + 1);
    engine::ResetErrorCount();

    // The next scene starts from the templates: a fresh copy in its own group.
    MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::SaveSlot), true);
    ASSERT_TRUE(RunUntilShown("SaveSlot"));
    EXPECT_TRUE(modals.renderedModals.empty());
    engine::Object* again = Open(Modal::QuitGame, already);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(already);
    EXPECT_EQ(again->Parent(), modals.modalGrpTransform.Get());
    EXPECT_EQ(again->GetScene(), &engine::World::Get().ActiveScene());
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(SceneFlow, TheBackStackRecordsPushesAndPopsAndTheBackKeyNeverPops) {
    auto& mgmt = *MgmtScene::instance;
    auto& stack = MgmtScene::SCENEHISTORY;
    const int saveSlot = static_cast<int>(data::SceneEnumData::SaveSlot);
    const int lobby = static_cast<int>(data::SceneEnumData::Lobby);
    const int settings = static_cast<int>(data::SceneEnumData::SettingAchieve);

    // Leaving the loading screen records nothing to return to.
    mgmt.OnPushHistory(saveSlot, true);
    ASSERT_TRUE(RunUntilShown("SaveSlot"));
    EXPECT_TRUE(stack.empty());

    // On the slot screen the back key toggles the quit dialog and leaves the stack alone.
    engine::Input::InjectKeyPress("escape");
    application->Frame(1.0f / 60, false);
    engine::Object* quit = ModalManager::instance->renderedModals[Modal::QuitGame].Get();
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->ActiveSelf());
    engine::Input::InjectKeyPress("escape");
    application->Frame(1.0f / 60, false);
    EXPECT_FALSE(quit->ActiveSelf());
    EXPECT_EQ(engine::World::Get().ActiveScene().Name(), "SaveSlot");

    // A new game goes to the lobby over the slot screen; settings over the lobby.
    auto* row = engine::World::Get().FindComponent<shell::SlotItem>();
    ASSERT_NE(row, nullptr);
    row->OnTouchNewGame();
    ASSERT_TRUE(RunUntilShown("Lobby"));
    EXPECT_EQ(stack, std::vector<int>{saveSlot});
    mgmt.OnPushHistory(lobby, true); // already there: no push, no load
    EXPECT_EQ(stack, std::vector<int>{saveSlot});
    EXPECT_FALSE(mgmt.loaderBG->ActiveSelf());
    mgmt.OnPushHistory(settings, true);
    ASSERT_TRUE(RunUntilShown("SettingAchieve"));
    EXPECT_EQ(stack, (std::vector<int>{saveSlot, lobby}));

    mgmt.OnPopHistory();
    ASSERT_TRUE(RunUntilShown("Lobby"));
    mgmt.OnPopHistory();
    ASSERT_TRUE(RunUntilShown("SaveSlot"));
    EXPECT_TRUE(stack.empty());

    // Popping an empty stack stays put, and then no push is taken for a repeat.
    mgmt.OnPopHistory();
    application->Frame(1.0f / 60, false);
    EXPECT_EQ(mgmt.activeSceneIdx, -1);
    EXPECT_EQ(engine::World::Get().ActiveScene().Name(), "SaveSlot");
    mgmt.OnPushHistory(saveSlot, true);
    EXPECT_EQ(stack, std::vector<int>{saveSlot});
    ASSERT_TRUE(RunUntilShown("SaveSlot"));
    EXPECT_EQ(engine::ErrorCount(), 0);
}

// The UI root is fitted again only when the camera's rectangle changes.
TEST_F(SceneFlow, TheUiRootIsRefittedWhenTheCameraRectangleChanges) {
    auto* fit = shell::SafeAreaManager::instance.Get();
    ASSERT_NE(fit, nullptr);
    engine::Object& root = fit->object();
    EXPECT_TRUE(root.CompareTag("Canvas"));
    EXPECT_NEAR(shell::SafeAreaManager::ReferenceAspect(), 1280.0f / 720.0f, 1e-4f);
    auto& camera = engine::World::Get().Create("camera").Add<engine::render::Camera>();
    fit->mainCamera = &camera;
    application->Frame(1.0f / 60, false);
    root.transform.SetLocalScale({2, 2});
    application->Frame(1.0f / 60, false);
    EXPECT_EQ(root.transform.LocalScale(), (engine::Vec2{2, 2}));
    camera.viewport = {0, 0, 0.5f, 1};
    application->Frame(1.0f / 60, false);
    EXPECT_EQ(root.transform.LocalScale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(engine::ErrorCount(), 0);
}
