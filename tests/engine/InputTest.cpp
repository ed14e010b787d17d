/*
 * Injects keys, pointers, text, focus changes and a quit request, then checks what Input and the
 * Engine report. Nothing is read back until a frame or a direct Pump has taken the injected events
 * in. The key test goes through whole frames, because the down and up edges last for one frame
 * only, while the other test pumps by hand.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Input, InjectedKeysReadDownHeldUpPerFrame) {
    Input::AddSystem();
    Input::InjectKeyDown("Left");
    // The key went in as "Left" and is read as "left", so key names must not depend on case.
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_TRUE(Input::GetKeyDown("left"));
    EXPECT_TRUE(Input::GetKey("left"));
    // No new event arrives in this frame: the down edge is gone, but the key still counts as held.
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_FALSE(Input::GetKeyDown("left"));
    EXPECT_TRUE(Input::GetKey("left"));
    Input::InjectKeyUp("left");
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_TRUE(Input::GetKeyUp("left"));
    EXPECT_FALSE(Input::GetKey("left"));
    // A press within one frame still shows both edges that frame.
    Input::InjectKeyPress("escape");
    Engine::Get().Frame(1.0f / 60, false);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKey("escape"));
}

TEST(Input, PointersTextFocusAndQuitArriveInOrder) {
    struct PauseWatch : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto& watch = World::Get().Create("w").Add<PauseWatch>();
    Engine::Get().Frame(1.0f / 60, false); // started components hear of the pause
    Input::InjectPointer({0, PointerEvent::Down, {10, 20}, {}});
    Input::InjectPointer({1, PointerEvent::Move, {30, 40}, {}});
    Input::InjectPointer({0, PointerEvent::Up, {12, 22}, {}});
    Input::InjectText("가a");
    Input::InjectFocus(false);
    Input::InjectFocus(true);
    Input::Pump();
    // Taking the events also empties the queue, which the second call below relies on.
    auto events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Down);
    EXPECT_EQ(events[1].id, 1);
    EXPECT_EQ(events[2].position, (Vec2{12, 22}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{12, 22}));
    EXPECT_TRUE(Input::TakePointerEvents().empty());
    // The text mixes a multi-byte character with a plain one and must come back whole.
    EXPECT_EQ(Input::TakeText(), "가a");
    // Losing focus reports a pause and regaining it ends the pause; both arrive from a single
    // pump, in order.
    EXPECT_EQ(watch.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Engine::Get().QuitRequested());
    Input::InjectQuit();
    Input::Pump();
    EXPECT_TRUE(Engine::Get().QuitRequested());
}
