#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/DialogStack.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace testing_ui;

namespace {
const char* kList = R"xml(<Canvas><Recorder/>
    <ScrollView name="sv" anchor="center" size="400 300" verticalScrollbar="bar">
      <Column name="content" anchor="top-stretch" spacing="0" fit="true">
        <Button name="i0" size="400 100" onClick="OnB(0)"/><Button name="i1" size="400 100" onClick="OnB(1)"/>
        <Button name="i2" size="400 100" onClick="OnB(2)"/><Button name="i3" size="400 100" onClick="OnB(3)"/>
        <Button name="i4" size="400 100" onClick="OnB(4)"/>
      </Column>
      <Scrollbar name="bar" anchor="stretch-right" size="20 0" handle="handle"><Panel name="handle"/></Scrollbar>
    </ScrollView></Canvas>)xml";
}

// Five rows of 100 in a view of 300: 200 units to scroll, never more, never less than none.
TEST_F(UiTest, ScrollViewsClampDragsWheelsAndFlicks) {
    Object& root = Build(kList);
    Frame();
    auto* sv = At(root, "sv").Get<ui::ScrollView>();
    Object& content = At(root, "sv/content");
    EXPECT_FLOAT_EQ(sv->ScrollRange().y, 200);
    EXPECT_FALSE(ui::EventSystem::TapPoint(At(root, "sv/content/i4"))); // clipped away below
    // Drag up by 150 window px: the content follows, and the row pressed gets no click.
    ui::EventSystem::Dispatch({0, PointerEvent::Down, {640, 400}, {}});
    ui::EventSystem::Dispatch({0, PointerEvent::Move, {640, 330}, {}});
    ui::EventSystem::Dispatch({0, PointerEvent::Move, {640, 250}, {}});
    ui::EventSystem::Dispatch({0, PointerEvent::Up, {640, 250}, {}});
    EXPECT_TRUE(root.Get<Recorder>()->calls.empty());
    EXPECT_FLOAT_EQ(content.transform.anchoredPosition.y, 150);
    // The flick goes on, dies away, and stops at the end.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_FLOAT_EQ(content.transform.anchoredPosition.y, 200);
    EXPECT_EQ(sv->Velocity(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(At(root, "sv/bar").Get<ui::Scrollbar>()->value, 0);
    EXPECT_TRUE(ui::EventSystem::TapPoint(At(root, "sv/content/i4")));
    // The wheel scrolls back, no further than the top.
    for (int i = 0; i < 10; ++i)
        ui::EventSystem::Dispatch({0, PointerEvent::Wheel, {640, 360}, {0, 1}});
    EXPECT_FLOAT_EQ(content.transform.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(sv->NormalizedPosition().y, 1);
    Tap({640, 260});
    EXPECT_EQ(root.Get<Recorder>()->calls, std::vector<std::string>{"B0"});
}

// A screen's button can call a service that lives across scene loads, by its root's path.
TEST_F(UiTest, ButtonsCallRunLongServicesByRootPath) {
    Object& service =
        Build(R"xml(<Object name="Service"><Object name="inner"><Recorder/></Object></Object>)xml");
    World::Get().KeepAcrossLoads(service);
    Object& root = Build(
        R"xml(<Canvas><Button name="a" anchor="left" size="200 100" onClick="/Service/inner:Recorder.OnA"/>
        <Button name="b" anchor="right" size="200 100" onClick="/Nowhere:Recorder.OnA"/></Canvas>)xml");
    Frame();
    Tap(*ui::EventSystem::TapPoint(At(root, "a")));
    EXPECT_EQ(At(service, "inner").Get<Recorder>()->calls, std::vector<std::string>{"A"});
    Tap(*ui::EventSystem::TapPoint(At(root, "b")));
    EXPECT_EQ(ErrorCount(), 1); // an address that leads nowhere is still a fault
    ResetErrorCount();
}

TEST_F(UiTest, TogglesInAGroupKeepOneOnAndShowTheirPages) {
    Object& root = Build(R"xml(<Canvas><Recorder/><ToggleGroup/>
        <Toggle name="t0" anchor="left" size="100 60" group=".." isOn="true" page="../p0" onValueChanged="OnValue"/>
        <Toggle name="t1" anchor="right" size="100 60" group=".." page="../p1"/>
        <Panel name="p0"/><Panel name="p1" active="false"/></Canvas>)xml");
    Frame();
    auto* t0 = At(root, "t0").Get<ui::Toggle>();
    auto* t1 = At(root, "t1").Get<ui::Toggle>();
    Tap({50, 360}); // on already: stays on
    EXPECT_TRUE(t0->isOn);
    Tap({1230, 360});
    EXPECT_TRUE(t1->isOn);
    EXPECT_FALSE(t0->isOn);
    EXPECT_FALSE(At(root, "p0").ActiveSelf());
    EXPECT_TRUE(At(root, "p1").ActiveSelf());
    EXPECT_EQ(root.Get<Recorder>()->calls, std::vector<std::string>{"V0"});
}

TEST_F(UiTest, SlidersFollowThePointerWithinTheirRange) {
    Object& root = Build(R"xml(<Canvas><Recorder/>
        <Slider name="s" anchor="center" size="400 60" min="0" max="10" wholeNumbers="true" onEndDrag="OnValue"/>
      </Canvas>)xml");
    auto* s = At(root, "s").Get<ui::Slider>();
    ui::EventSystem::Dispatch({0, PointerEvent::Down, {540, 360}, {}}); // a quarter along
    EXPECT_FLOAT_EQ(s->value, 3);                                       // 2.5 rounds up
    ui::EventSystem::Dispatch({0, PointerEvent::Move, {5000, 360}, {}});
    EXPECT_FLOAT_EQ(s->value, 10);
    ui::EventSystem::Dispatch({0, PointerEvent::Up, {5000, 360}, {}});
    EXPECT_EQ(root.Get<Recorder>()->calls, std::vector<std::string>{"V1000"});
}

TEST_F(UiTest, InputFieldsTakeTypingOnlyWhileSelected) {
    Object& root = Build(R"xml(<Canvas><Recorder/>
        <InputField name="f" anchor="center" size="400 60" characterLimit="6">
          <Text name="txt" anchor="stretch"/></InputField></Canvas>)xml");
    auto* f = At(root, "f").Get<ui::InputField>();
    Input::InjectText("lost");
    Frame();
    EXPECT_EQ(f->text, "");
    Tap({640, 360});
    Input::InjectText("코드AB12345");
    Frame();
    EXPECT_EQ(f->text, "코드AB12");
    Input::InjectKeyPress("backspace");
    Frame();
    EXPECT_EQ(f->text, "코드AB1");
    Input::InjectKeyPress("return");
    Frame();
    EXPECT_FALSE(f->IsFocused());
}

// A dialog opened over another: only the upper one can be seen or touched, the lower one keeps
// its place in the group and comes back, whole, when the upper one closes. The screen's own close
// button steps aside under either, and hides no dialog drawn before it.
TEST_F(UiTest, ADialogOverAnotherHidesItUntilItCloses) {
    Object& root = Build(R"xml(<Canvas><Recorder/>
      <Panel name="early" anchor="center" size="200 100"><DialogStack/></Panel>
      <Button name="quit" anchor="top-left" size="60 60" onClick="OnB(0)"><DialogStack dialog="false"/></Button>
      <Object name="grp" anchor="stretch">
        <Panel name="lower" anchor="stretch"><DialogStack/>
          <Button name="close" anchor="top-right" size="60 60" onClick="OnB(1)"/></Panel>
        <Panel name="upper" anchor="center" size="300 200" active="false"><DialogStack/>
          <Button name="ok" size="100 50" onClick="OnB(2)"/></Panel>
      </Object></Canvas>)xml");
    Frame();
    ui::RectLayout::LayoutAll();
    Object& close = At(root, "grp/lower/close");
    Object& quit = At(root, "quit");
    EXPECT_TRUE(ui::EventSystem::TapPoint(close));
    EXPECT_FALSE(ui::EventSystem::TapPoint(quit));
    At(root, "grp/lower").SetActive(false);
    Frame();
    ui::RectLayout::LayoutAll();
    EXPECT_TRUE(ui::EventSystem::TapPoint(quit));
    EXPECT_FALSE(At(root, "early").Get<ui::DialogStack>()->Covered());
    At(root, "early").SetActive(false);
    At(root, "grp/lower").SetActive(true);
    Frame();
    ui::RectLayout::LayoutAll();
    At(root, "grp/upper").SetActive(true);
    Frame();
    ui::RectLayout::LayoutAll();
    EXPECT_TRUE(close.ActiveInHierarchy());
    EXPECT_FALSE(ui::EventSystem::TapPoint(close)); // nothing of it shows beside the upper one
    EXPECT_TRUE(ui::EventSystem::TapPoint(At(root, "grp/upper/ok")));
    At(root, "grp/upper").SetActive(false);
    Frame();
    ui::RectLayout::LayoutAll();
    EXPECT_TRUE(ui::EventSystem::TapPoint(close));
}
