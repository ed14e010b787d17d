/*
 * Sends touches and key presses through small scenes built from XML text and checks which object
 * is hit and which bindings run. A scene's Recorder lists the calls its buttons make, "A" for OnA
 * and "B2" for OnB(2), so one list shows both who was reached and in what order. Touches go in as
 * whole taps, or as single down, move and up events where the steps between them matter.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"

using namespace engine;
using namespace testing_ui;

namespace {
// Centred on x 640, a spans 540 to 740; b, shifted by 150, spans 690 to 890, and both cover y 310
// to 410. They overlap from 690 to 740, so a can be touched alone only left of 690.
const char* kTwoButtons = R"xml(<Canvas name="c">
    <Recorder/>
    <Button name="a" anchor="center" size="200 100" onClick="OnA" key="space"/>
    <Button name="b" anchor="center" at="150 0" size="200 100" onClick="OnB(2)"/>
  </Canvas>)xml";
}

// b is the later sibling, so it is drawn over a's right half and takes touches there.
TEST_F(UiTest, UpperWidgetsTakeTheTouchAndCoveredPartsFail) {
    Object& root = Build(kTwoButtons);
    auto& rec = *root.Get<Recorder>();
    Object& a = At(root, "a");
    Object& b = At(root, "b");
    EXPECT_EQ(ui::EventSystem::HitTest({600, 360}), &a);
    EXPECT_EQ(ui::EventSystem::HitTest({700, 360}), &b); // the overlap
    EXPECT_EQ(ui::EventSystem::HitTest({10, 10}), nullptr);
    // The tap in the overlap must reach b alone: had it gone through to a as well, the list would
    // hold an extra A.
    Tap({700, 360});
    Tap({560, 360});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"B2", "A"}));

    // Fully covered, hidden and off-screen objects give no tap point.
    b.transform.anchoredPosition = {0, 0};
    EXPECT_FALSE(ui::EventSystem::TapPoint(a));
    EXPECT_TRUE(ui::EventSystem::TapPoint(b));
    b.SetActive(false);
    EXPECT_TRUE(ui::EventSystem::TapPoint(a));
    EXPECT_FALSE(ui::EventSystem::TapPoint(b));
    a.transform.anchoredPosition = {2000, 0};
    EXPECT_FALSE(ui::EventSystem::TapPoint(a));
}

// The higher sortOrder puts the stretched panel over both buttons. It has no binding of its own,
// yet the touch hits it and ends there.
TEST_F(UiTest, APanelSwallowsTouchesAndAnOffRaycasterLetsThemThrough) {
    Object& root = Build(kTwoButtons);
    Object& overlay = Build(R"xml(<Canvas name="over" sortOrder="10">
        <Panel name="shade" anchor="stretch" color="#00000080"/></Canvas>)xml");
    auto& rec = *root.Get<Recorder>();
    Tap({560, 360});
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(ui::EventSystem::TapPoint(At(root, "a")));
    overlay.Get<ui::GraphicRaycaster>()->SetEnabled(false);
    Tap({560, 360});
    EXPECT_EQ(rec.calls, std::vector<std::string>{"A"});
    // A canvas whose raycaster is off takes nothing either.
    root.Get<ui::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(ui::EventSystem::HitTest({560, 360}), nullptr);
}

TEST_F(UiTest, TheUpGoesToWhoeverGotTheDown) {
    Object& root = Build(R"xml(<Canvas><Recorder/>
        <Button name="a" anchor="center" at="-200 0" size="200 100" onClick="OnA" onUp="OnB(1)"/>
        <Button name="b" anchor="center" at="200 0" size="200 100" onClick="OnB(2)" onUp="OnB(3)"/>
      </Canvas>)xml");
    auto& rec = *root.Get<Recorder>();
    auto* a = At(root, "a").Get<ui::Button>();
    // Pressed on a, released on b: a gets its up, nobody a click.
    ui::EventSystem::Dispatch({0, PointerEvent::Down, {440, 360}, {}});
    EXPECT_TRUE(a->IsPressed());
    ui::EventSystem::Dispatch({0, PointerEvent::Move, {840, 360}, {}});
    ui::EventSystem::Dispatch({0, PointerEvent::Up, {840, 360}, {}});
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(rec.calls, std::vector<std::string>{"B1"});
    rec.calls.clear();
    // Two fingers at once are followed apart.
    ui::EventSystem::Dispatch({1, PointerEvent::Down, {440, 360}, {}});
    ui::EventSystem::Dispatch({2, PointerEvent::Down, {840, 360}, {}});
    ui::EventSystem::Dispatch({1, PointerEvent::Up, {440, 360}, {}});
    ui::EventSystem::Dispatch({2, PointerEvent::Up, {840, 360}, {}});
    // On release the up comes before the click, and each finger gets its click because it came up
    // over the button it went down on.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"B1", "A", "B3", "B2"}));
}

TEST_F(UiTest, ButtonsSinkWhilePressedAndHonourInteractable) {
    Object& root = Build(R"xml(<Canvas><Recorder/>
        <Button name="a" anchor="center" size="200 100" onClick="OnA" onDown="OnB(7)" sink="5"/></Canvas>)xml");
    auto& rec = *root.Get<Recorder>();
    auto* a = At(root, "a").Get<ui::Button>();
    ui::EventSystem::Dispatch({0, PointerEvent::Down, {640, 360}, {}});
    // Canvas y points up, so a sink of 5 is an offset of -5.
    EXPECT_EQ(a->PressOffset(), (Vec2{0, -5}));
    ui::EventSystem::Dispatch({0, PointerEvent::Up, {640, 360}, {}});
    EXPECT_EQ(a->PressOffset(), (Vec2{0, 0}));
    a->interactable = false;
    Tap({640, 360});
    // B7 and A both come from the first press. The tap after interactable went off adds neither,
    // so onDown is held back along with the click.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"B7", "A"}));
}

TEST_F(UiTest, AKeyPressesItsButtonUnderTheSameBlockers) {
    Object& root = Build(kTwoButtons);
    auto& rec = *root.Get<Recorder>();
    // An injected key takes effect in the Frame that follows, so each injection here gets a frame
    // before the calls are read.
    Input::InjectKeyPress("space");
    Frame();
    EXPECT_EQ(rec.calls, std::vector<std::string>{"A"});
    // Covered by b, the key does nothing; so it is when hidden.
    At(root, "b").transform.anchoredPosition = {0, 0};
    Input::InjectKeyPress("space");
    Frame();
    At(root, "a").SetActive(false);
    Input::InjectKeyPress("space");
    Frame();
    EXPECT_EQ(rec.calls, std::vector<std::string>{"A"});
}

TEST_F(UiTest, BindingsFindTheNearestDeclarerOrAPathAndReportMisses) {
    Object& root = Build(R"xml(<Canvas><Recorder/>
        <Object name="side"><Recorder/></Object>
        <Panel name="inner" size="400 400"><Recorder/>
          <Button name="near" anchor="center" size="100 100" onClick="OnA"/>
          <Button name="far" anchor="top" size="100 100" onClick="/Canvas/side:Recorder.OnB(4)"/>
          <Button name="none" anchor="bottom" size="100 100" onClick="OnMissing"/>
        </Panel></Canvas>)xml");
    // Click() is called directly, so no hit test is involved. The bare OnA climbs from near to
    // inner, the first object with a Recorder, and goes no higher; the full path names object,
    // component and method, and so reaches side, which is no ancestor of far.
    At(root, "inner/near").Get<ui::Button>()->Click();
    At(root, "inner/far").Get<ui::Button>()->Click();
    EXPECT_TRUE(root.Get<Recorder>()->calls.empty());
    EXPECT_EQ(At(root, "inner").Get<Recorder>()->calls, std::vector<std::string>{"A"});
    EXPECT_EQ(At(root, "side").Get<Recorder>()->calls, std::vector<std::string>{"B4"});
    At(root, "inner/none").Get<ui::Button>()->Click();
    EXPECT_EQ(ErrorCount(), 1);
    ResetErrorCount();
}
