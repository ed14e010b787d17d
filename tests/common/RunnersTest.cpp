// Loads by address and the routine runner for code without a component.
#include "save/Fixture.h"

#include "common/AddressablesManager.h"
#include "common/StaticRoutineRunner.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;
using engine::World;

namespace {

class RunnersTest : public fixture::Install {
protected:
    void TearDown() override {
        World::Get().Clear();
        Install::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Frame(1.0f / 60, false);
    }
};

engine::Routine CoFinishWhen(const bool* go, bool* done) {
    co_await engine::Until([go] { return *go; });
    *done = true;
}

} // namespace

TEST_F(RunnersTest, TemplateLoadsAddTheTemplateNothingOrTheErrorObject) {
    fs::create_directories(root / "assets/Templates");
    Write("Templates/Probe.xml", R"(<Template name="Probe"><Object name="probe"/></Template>)");
    auto& loader = World::Get().Create("Addressables").Add<common::AddressablesManager>();
    struct Case {
        const char* address;
        std::vector<std::string> added;
    } cases[] = {
        {"Probe", {"probe"}},
        {"NoSuchTemplate", {}}, // no location: nobody is told
        {"", {"error"}},        // the lookup itself failed
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto list = std::make_shared<std::vector<engine::Object*>>();
        loader.LoadTemplate(c.address, list);
        Frames(3);
        std::vector<std::string> names;
        for (auto* o : *list)
            names.push_back(o->Name());
        EXPECT_EQ(names, c.added);
    }
    // A template asked for by its location always answers, with "error" when it is not there.
    auto list = std::make_shared<std::vector<engine::Object*>>();
    loader.SetTemplateLoadList("NoSuchTemplate", list);
    Frames(2);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->Name(), "error");
    EXPECT_FALSE(loader.handle.succeeded);
}

TEST_F(RunnersTest, AssetLoadsCallBackWithTheAssetNothingOrNobody) {
    fs::create_directories(root / "assets/Templates");
    Write("Templates/Probe.xml", R"(<Template name="Probe"><Object name="probe"/></Template>)");
    auto& host = World::Get().Create("Host");
    auto& loader = host.Add<common::AddressablesManager>();
    struct Case {
        const char* address;
        bool calledBack;
        const char* delivered; // nullptr: called back with nothing
    } cases[] = {
        {"Probe", true, "probe"},
        {"NoSuchTemplate", false, nullptr}, // no location: nobody is told
        {"", true, nullptr},                // the lookup failed: told, with nothing
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        bool called = false;
        std::string got;
        loader.StartRoutine(
            common::AddressablesManager::LoadAsset<engine::Object>(c.address, [&](const engine::Object* t) {
                called = true;
                got = t ? t->Name() : "";
            }));
        Frames(1);
        EXPECT_EQ(called, c.calledBack);
        EXPECT_EQ(got, c.delivered ? c.delivered : "");
    }
    // A sound that is not there marks its source's object, and the source keeps no clip.
    auto& speaker = World::Get().Create("speaker");
    auto& source = speaker.Add<engine::AudioSource>();
    loader.SoundLoad("no_such_sound", source);
    EXPECT_EQ(speaker.Name(), "error");
    EXPECT_TRUE(source.Clip().empty());
    EXPECT_FALSE(loader.handle.succeeded);
}

TEST_F(RunnersTest, AfterASceneChangeTheRunnerIsBuiltAfresh) {
    auto& world = World::Get();
    world.SetBuildList({"First", "Second"});
    world.sceneBuilder = [](engine::Scene&, const std::string&) {};
    world.LoadScene(0);
    Frames(1);
    bool go = false, first = false, second = false;
    common::StaticRoutineRunner::Run(CoFinishWhen(&go, &first));
    Frames(1);
    ASSERT_NE(world.FindComponent<common::StaticRoutineRunner>(), nullptr);
    world.LoadScene(1);
    Frames(1);
    EXPECT_EQ(world.FindComponent<common::StaticRoutineRunner>(), nullptr); // went with its scene
    go = true;
    common::StaticRoutineRunner::Run(CoFinishWhen(&go, &second));
    Frames(2);
    EXPECT_FALSE(first); // its routine ended with the old runner
    EXPECT_TRUE(second);
    EXPECT_NE(world.FindComponent<common::StaticRoutineRunner>(), nullptr);
}
