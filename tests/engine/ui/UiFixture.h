/*
 * Each test runs against its own temporary asset root and a window fixed at 1280 by 720, so
 * pointer positions can be worked out by hand. Build turns XML into a laid-out tree, Tap and Frame
 * drive input and time through the engine, and handlers named in the XML land in the Recorder,
 * whose list the test compares. SetUp zeroes the engine's error count and TearDown demands that it
 * is still zero.
 */
#pragma once
/// Test support for widgets: a headless window of a chosen size, the widget registrations, and
/// trees built from XML on the spot.

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Register.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_ui {

/// Records what the widgets call, in order.
struct Recorder : engine::Component {
    std::vector<std::string> calls;
    static void Describe(engine::Type<Recorder>& t) {
        t.Operation("OnA", &Recorder::OnA);
        t.Operation("OnB", &Recorder::OnB);
        t.Operation("OnValue", &Recorder::OnValue);
    }
    void OnA() { calls.push_back("A"); }
    void OnB(int n) { calls.push_back("B" + std::to_string(n)); }
    void OnValue(float v) { calls.push_back("V" + std::to_string(static_cast<int>(v * 100))); }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test programs running side by side out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() /
               ("kv-ui-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root);
        engine::Assets::SetRoot(root);
        engine::RegisterUiComponents();
        engine::Register<Recorder>("Recorder");
        engine::ui::Canvas::SetHeadlessWindowSize({1280, 720});
        engine::ResetErrorCount();
    }
    void TearDown() override {
        // A test that provokes an error on purpose must check the count and call ResetErrorCount
        // before it ends.
        EXPECT_EQ(engine::ErrorCount(), 0);
        std::filesystem::remove_all(root);
    }
    engine::Object& Build(const std::string& xml) {
        engine::Object* o = engine::SceneLoader::BuildFromText(xml, "test.xml");
        EXPECT_TRUE(o);
        // Laying out here lets a test dispatch pointer events straight after Build, without
        // running a frame first.
        engine::ui::RectLayout::LayoutAll();
        return *o;
    }
    static engine::Object& At(engine::Object& root, std::string_view path) {
        engine::Object* o = root.Find(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    static void Frame() { engine::Engine::Get().Frame(1.0f / 60, false); }
    static void Tap(engine::Vec2 p, int id = 0) {
        engine::ui::EventSystem::Dispatch({id, engine::PointerEvent::Down, p, {}});
        engine::ui::EventSystem::Dispatch({id, engine::PointerEvent::Up, p, {}});
    }
    std::filesystem::path root;
};

} // namespace testing_ui
