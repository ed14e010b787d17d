/*
 * Plays animation controllers written as XML text on small object trees and checks the state, the
 * pose, the events and the time after each step. The Animation fixture loads kUnit, then builds a
 * hidden soldier with an Animator and a Unit that records the events. Tests push animators on by
 * hand with Advance, except for one that runs whole engine frames. The library, the world, the
 * Tints table and the time scale are global, so further controllers are loaded under names of
 * their own. AnimationCheck stands outside the fixture and loads a file full of mistakes, which
 * the fixture's error checks would not accept.
 */
#include "engine/Engine.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Register.h"
#include "engine/animation/VisualBinding.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Paths start at the animator's object, with "." for the object itself. battleState begins at 2,
// which keeps the unit out of Walk until a test changes it. walk has events and no tracks, each
// passing its time in tenths, so the list of steps shows which events came and in what order.
constexpr const char* kUnit = R"(<Animations>
  <Controller name="unit" entry="Idle">
    <Parameter name="battleState" type="int" default="2"/>
    <Parameter name="speed" type="float"/>
    <Parameter name="angry" type="bool"/>
    <Parameter name="shoot" type="trigger"/>
    <State name="Idle" clip="idle"/>
    <State name="Walk" clip="walk"/>
    <State name="Attack" clip="attack"/>
    <State name="Die" clip="die"/>
    <Transition from="Idle" to="Walk" when="battleState == 0 &amp;&amp; speed > 0.5"/>
    <Transition from="Walk" to="Idle" when="battleState == 2"/>
    <Transition from="Idle" to="Attack" when="shoot &amp;&amp; angry"/>
    <Transition from="Attack" to="Idle" exitTime="1"/>
    <Transition from="Any" to="Die" when="battleState == 4"/>
  </Controller>
  <Clip name="idle" length="1" loop="true">
    <Track path="body" property="position" ease="linear"><Key t="0" v="0 0"/><Key t="1" v="0 1"/></Track>
  </Clip>
  <Clip name="walk" length="1" loop="true">
    <Event t="0" call="OnStep" arg="0"/>
    <Event t="0.3" call="OnStep" arg="3"/>
    <Event t="0.7" call="OnStep" arg="7"/>
  </Clip>
  <Clip name="attack" length="0.5">
    <Track path="body/arm" property="rotation" ease="in"><Key t="0" v="0"/><Key t="0.5" v="90"/></Track>
    <Track path="body/arm/flash" property="active"><Key t="0" v="false"/><Key t="0.2" v="true"/><Key t="0.4" v="false"/></Track>
    <Track path="." property="scale"><Key t="0" v="1"/><Key t="0.5" v="2 3"/></Track>
    <Track path="body" property="color" ease="step"><Key t="0" v="#ffffff"/><Key t="0.25" v="#ff000080"/></Track>
    <Event t="0.2" call="OnShoot" arg="1"/>
  </Clip>
  <Clip name="die" length="0.4">
    <Event t="0.4" call="OnDead"/>
  </Clip>
</Animations>)";

// Hears the clip events of its object.
struct Unit : Component {
    // The names given here are what a clip's call attribute refers to; the arg attribute becomes
    // the int parameter.
    static void Describe(Type<Unit>& type) {
        type.Operation("OnStep", &Unit::OnStep);
        type.Operation("OnShoot", &Unit::OnShoot);
        type.Operation("OnDead", &Unit::OnDead);
    }
    std::vector<int> steps;
    int shots = 0, deaths = 0;
    void OnStep(int at) { steps.push_back(at); }
    void OnShoot(int count) { shots += count; }
    void OnDead() { ++deaths; }
};

// A map keeps its entries in place when others are added, so the colour pointers handed to the
// animation code stay good.
std::map<const Object*, Color>& Tints() {
    static std::map<const Object*, Color> tints;
    return tints;
}

struct Animation : ::testing::Test {
    Object* root = nullptr;
    Object* arm = nullptr;
    Object* flash = nullptr;
    Animator* animator = nullptr;
    Unit* unit = nullptr;

    // Unit is registered before it is added, and the library must take kUnit without errors before
    // the animator names a controller from it.
    void SetUp() override {
        RegisterAnimationComponents();
        Register<Unit>("Unit");
        AnimationLibrary::Get().AddText(kUnit, "Animations/unit.xml");
        ASSERT_EQ(AnimationLibrary::Get().Errors(), std::vector<std::string>{});
        // Tints land in a table, standing in for what draws the object.
        AddVisualBinder({[](Object& o) { return Tint{nullptr, &Tints()[&o]}; }, {}});
        root = &World::Get().Create("soldier");
        root->SetActive(false);
        Object& body = World::Get().Create("body", root);
        arm = &World::Get().Create("arm", &body);
        flash = &World::Get().Create("flash", arm);
        animator = &root->Add<Animator>();
        animator->controller = "unit";
        unit = &root->Add<Unit>();
    }
    // An error logged while a test runs fails it, even when its own checks pass.
    void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }
};

TEST_F(Animation, ClipsAndLengthsCanBeReadWhileHidden) {
    EXPECT_FALSE(root->ActiveInHierarchy());
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    auto clips = animator->Clips();
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[0].name, "idle");
    EXPECT_FLOAT_EQ(animator->ClipLength("attack"), 0.5f);
    EXPECT_TRUE(animator->HasParameter("battleState"));
    EXPECT_FALSE(animator->HasParameter("debuffType"));
    EXPECT_EQ(animator->GetInteger("battleState"), 2);
    EXPECT_THROW(animator->SetInteger("debuffType", 1), Error);
    EXPECT_THROW(animator->ClipLength("fly"), Error);
    EXPECT_THROW(animator->Play("Fly"), Error);
}

TEST_F(Animation, ParametersDriveTransitionsAndTriggersLatch) {
    root->SetActive(true);
    animator->SetInteger("battleState", 0);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "both conditions must hold";
    animator->SetFloat("speed", 1);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_EQ(animator->CurrentClipName(), "walk");
    animator->SetInteger("battleState", 2);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // The trigger waits, set, until the rest of its transition holds; then it is used up.
    animator->SetTrigger("shoot");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->GetBool("shoot"));
    animator->SetBool("angry", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->GetBool("shoot"));
    // Exit time: back to Idle once the attack has played through, and not before.
    animator->Advance(0.3f);
    animator->Advance(0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    animator->Advance(0.3f);
    animator->Advance(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // A transition from any state does not restart the state it leads to.
    animator->SetInteger("battleState", 4);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    // 0.1 from the step that entered Die plus 0.35 makes 0.45, past the event at 0.4.
    animator->Advance(0.35f);
    EXPECT_EQ(unit->deaths, 1);
    // battleState is still 4, so the condition of the Any transition still holds; entering Die
    // anew would fire OnDead again. The clip does not loop, and at 0.55 of 0.4 seconds the
    // normalized time has gone past 1.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    EXPECT_EQ(unit->deaths, 1);
    EXPECT_GT(animator->NormalizedTime(), 1);
}

TEST_F(Animation, ALongFrameFiresEveryEventInOrderAcrossLoops) {
    root->SetActive(true);
    animator->SetInteger("battleState", 0); // keeps it walking
    animator->Play("Walk");
    // An event at 0 is due in the first step, together with the one at 0.3.
    animator->Advance(0.5f);
    EXPECT_EQ(unit->steps, (std::vector<int>{0, 3}));
    // In order come 0.7, then 1.0, 1.3 and 1.7, then 2.0 and 2.3: six events in a single step,
    // eight in all.
    animator->Advance(2.0f); // 0.5 -> 2.5: three loop wraps' worth
    EXPECT_EQ(unit->steps, (std::vector<int>{0, 3, 7, 0, 3, 7, 0, 3}));
    // Play starts from the beginning: the event at 0 is due again.
    animator->Play("Walk");
    animator->Advance(0.01f);
    EXPECT_EQ(unit->steps.back(), 0);
    EXPECT_EQ(unit->steps.size(), 9u);
}

TEST_F(Animation, ClipsDrivePoseColourAndActiveWithEasing) {
    root->SetActive(true);
    animator->Play("Attack");
    // Half of the 0.5 second clip. Ease in squares the progress, 0.5 * 0.5 = 0.25, which gives
    // 22.5 degrees.
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(arm->transform.LocalRotation(), 90 * 0.25f); // ease in at half way
    EXPECT_TRUE(flash->ActiveSelf());
    EXPECT_EQ(unit->shots, 1);
    // The single number 1 in the first key means 1 for both axes, so half way to "2 3" lies 1.5
    // and 2.
    Vec2 s = root->transform.LocalScale();
    EXPECT_FLOAT_EQ(s.x, 1.5f);
    EXPECT_FLOAT_EQ(s.y, 2.0f);
    // The colour track steps, so at its key at 0.25 the new colour is there in full: no green, and
    // an alpha of 128/255, about 0.502.
    Color tint = Tints()[arm->Parent()];
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_NEAR(tint.a, 0.5f, 0.01f);
    animator->Advance(0.2f);
    EXPECT_FALSE(flash->ActiveSelf());
    animator->Advance(1.0f); // past the end: held at the last key
    EXPECT_FLOAT_EQ(arm->transform.LocalRotation(), 90);
}

// A track whose keys are all behind it is not sampled again, but what game code moves in the
// meantime is still put back; once the clip loops the track plays again from its first key.
TEST_F(Animation, ATrackPastItsLastKeyPutsBackWhatOthersMove) {
    AnimationLibrary::Get().AddText(R"(<Animations>
  <Controller name="fall" entry="play"><State name="play" clip="fall"/></Controller>
  <Clip name="fall" length="1" loop="true">
    <Track path="stone" property="position" ease="linear"><Key t="0" v="0 1"/><Key t="0.25" v="0 0"/></Track>
  </Clip>
</Animations>)",
                                    "Animations/fall.xml");
    ASSERT_EQ(AnimationLibrary::Get().Errors(), std::vector<std::string>{});
    Object& grave = World::Get().Create("grave");
    Object& stone = World::Get().Create("stone", &grave);
    auto& fall = grave.Add<Animator>();
    fall.controller = "fall";
    fall.Advance(0.5f);
    EXPECT_FLOAT_EQ(stone.transform.LocalPosition().y, 0);
    stone.transform.SetLocalPosition({2, 3, 0});
    fall.Advance(0.1f);
    EXPECT_FLOAT_EQ(stone.transform.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(stone.transform.LocalPosition().y, 0);
    // 0.6 + 0.5 = 1.1 wraps to 0.1, and 1 - 0.1 / 0.25 = 0.6.
    fall.Advance(0.5f); // looped to 0.1: half way down again
    EXPECT_NEAR(stone.transform.LocalPosition().y, 0.6f, 1e-4f);
}

TEST_F(Animation, AStillClipOfARestingControllerOnlyCountsTheTime) {
    AnimationLibrary::Get().AddText(R"(<Animations>
  <Controller name="grave" entry="play" rests="true"><State name="play" clip="grave"/></Controller>
  <Clip name="grave" length="1">
    <Track path="stone" property="position" ease="linear"><Key t="0" v="0 1"/><Key t="0.25" v="0 0"/></Track>
    <Track path="stone" property="alpha" ease="linear"><Key t="0" v="1"/><Key t="0.6" v="1"/><Key t="1" v="0"/></Track>
    <Track path="stone" property="active"><Key t="0" v="true"/><Key t="0.4" v="true"/></Track>
    <Event t="1" call="OnDead"/>
  </Clip>
</Animations>)",
                                    "Animations/grave.xml");
    ASSERT_EQ(AnimationLibrary::Get().Errors(), std::vector<std::string>{});
    // Where the pose next changes: the fall, the active key, the fade, the end.
    const AnimationClip& clip = *AnimationLibrary::Get().FindController("grave")->states[0].clip;
    // Pairs of a time and the time until which the pose stays as it is; -1 means it is moving at
    // that moment. At 0.5 the fall and the active keys are over, and the fade begins at 0.6. The
    // 1e30 is turned into infinity below: after the end nothing changes again.
    const std::pair<float, float> stills[] = {
        {0.1f, -1}, {0.25f, 0.4f}, {0.5f, 0.6f}, {0.7f, -1}, {1.5f, 1e30f}};
    for (auto [t, until] : stills)
        EXPECT_EQ(clip.StillUntil(t), until > 1e29f ? std::numeric_limits<float>::infinity() : until) << t;

    Object& grave = World::Get().Create("grave");
    Object& stone = World::Get().Create("stone", &grave);
    grave.Add<Unit>();
    auto& animator = grave.Add<Animator>();
    animator.controller = "grave";
    animator.Advance(0.45f); // fallen; still until the fade
    EXPECT_FLOAT_EQ(stone.transform.LocalPosition().y, 0);
    // 0.45 + 0.2 = 0.65 lies past 0.6. A refusal adds no time, so the caller still has to call
    // Advance.
    EXPECT_FALSE(animator.RestsThrough(0.2f)); // would reach the fade
    // At rest nothing is put back, and the time still runs.
    stone.transform.SetLocalPosition({2, 3, 0});
    // A true answer has already counted the time: 0.45 + 0.1, and then 0.01 from the Advance
    // below, make the 0.56 that StateTime shows.
    EXPECT_TRUE(animator.RestsThrough(0.1f));
    animator.Advance(0.01f);
    EXPECT_FLOAT_EQ(stone.transform.LocalPosition().x, 2);
    EXPECT_NEAR(animator.StateTime(), 0.56f, 1e-5f);
    // Moving again, the clip writes what moves, not what its finished tracks wrote before; and
    // its end comes once.
    animator.Advance(0.24f);
    EXPECT_FLOAT_EQ(stone.transform.LocalPosition().x, 2);
    EXPECT_NEAR(Tints()[&stone].a, 0.5f, 1e-4f);
    for (int i = 0; i < 5; ++i)
        animator.Advance(0.2f);
    EXPECT_EQ(grave.Get<Unit>()->deaths, 1);
    EXPECT_TRUE(animator.RestsThrough(10));
    // Played again, it starts over.
    animator.Play("play");
    // Back at 0 the stone is falling again, so there is no rest; 0.01 further it is at 1 - 0.04 =
    // 0.96.
    EXPECT_FALSE(animator.RestsThrough(0.01f));
    animator.Advance(0.01f);
    EXPECT_GT(stone.transform.LocalPosition().y, 0.9f);
}

// A looping single pose rests too, yet every transition out of it is taken at the frame it
// would be without resting: one written parameter or a reached exit time ends the rest.
TEST_F(Animation, ARestingLoopLeavesWhenItWouldHaveLeft) {
    // The same machine twice, one resting and one not.
    auto machine = [](const char* name, const char* rests) {
        // Only the name and the rests attribute differ, so a difference between the two comes from
        // resting. calm and hold play the same still clip, and an exit time of 3 on a clip of 0.1
        // seconds means that hold is left after 0.3.
        return std::string(R"(  <Controller name=")") + name + R"(" entry="calm" rests=")" + rests + R"(">
    <Parameter name="Hit" type="trigger"/>
    <State name="calm" clip="calm"/>
    <State name="flash" clip="flash"/>
    <State name="hold" clip="calm"/>
    <Transition from="Any" to="flash" when="Hit" self="true"/>
    <Transition from="flash" to="hold" exitTime="1"/>
    <Transition from="hold" to="calm" exitTime="3"/>
  </Controller>
)";
    };
    AnimationLibrary::Get().AddText("<Animations>\n" + machine("glow", "true") +
                                        machine("glow_busy", "false") +
                                        R"(  <Clip name="calm" length="0.1" loop="true">
    <Track path="stone" property="alpha" ease="linear"><Key t="0" v="1"/></Track>
  </Clip>
  <Clip name="flash" length="0.2">
    <Track path="stone" property="alpha" ease="linear"><Key t="0" v="1"/><Key t="0.1" v="0.5"/><Key t="0.2" v="1"/></Track>
  </Clip>
</Animations>)",
                                    "Animations/glow.xml");
    ASSERT_EQ(AnimationLibrary::Get().Errors(), std::vector<std::string>{});
    const AnimatorController& glow = *AnimationLibrary::Get().FindController("glow");
    EXPECT_TRUE(glow.states[0].clip->StandsStill());
    EXPECT_FALSE(glow.states[1].clip->StandsStill());

    Animator* pair[2] = {};
    Object* stones[2] = {};
    for (int i = 0; i < 2; ++i) {
        Object& o = World::Get().Create(i ? "busy" : "resting");
        stones[i] = &World::Get().Create("stone", &o);
        pair[i] = &o.Add<Animator>();
        pair[i]->controller = i ? "glow_busy" : "glow";
    }
    int rested = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Both machines get the trigger in the same frame. Asking about no time at all still gives
        // false: the written parameter alone ends the rest.
        if (frame == 5 || frame == 40) {
            for (Animator* a : pair)
                a->SetTrigger("Hit");
            EXPECT_FALSE(pair[0]->RestsThrough(0)) << frame;
        }
        // Resting takes the place of Advance: when it holds, the time has been counted already,
        // and advancing as well would put this animator ahead of the other.
        if (pair[0]->RestsThrough(0.02f))
            ++rested;
        else
            pair[0]->Advance(0.02f);
        pair[1]->Advance(0.02f);
        ASSERT_EQ(pair[0]->CurrentStateName(), pair[1]->CurrentStateName()) << frame;
        EXPECT_NEAR(pair[0]->StateTime(), pair[1]->StateTime(), 1e-4f) << frame;
    }
    // Of the 60 frames about 20 go to the two flashes of 0.2 seconds; calm and hold, which can
    // rest, fill the others.
    EXPECT_GT(rested, 30);
    // At rest a colour set by hand stays; the busy controller puts its own back.
    Tints()[stones[0]].a = Tints()[stones[1]].a = 0.25f;
    pair[0]->Advance(0.02f);
    pair[1]->Advance(0.02f);
    EXPECT_FLOAT_EQ(Tints()[stones[0]].a, 0.25f);
    EXPECT_FLOAT_EQ(Tints()[stones[1]].a, 1);
}

TEST_F(Animation, ShowingAgainStartsFromTheEntryState) {
    root->SetActive(true);
    animator->SetInteger("battleState", 4);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    // Hiding throws away the state and the parameters: battleState goes back to its default 2 and
    // does not keep the 4 set above.
    root->SetActive(false);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("battleState"), 2);
    // What is written while hidden holds when shown.
    animator->SetInteger("battleState", 0);
    animator->SetFloat("speed", 1);
    root->SetActive(true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

TEST_F(Animation, ScaledAnimatorsStopWithGameTimeUnscaledOnesGoOn) {
    Object& other = World::Get().Create("menu");
    Object& body = World::Get().Create("body", &other);
    auto& free = other.Add<Animator>();
    free.controller = "unit";
    free.unscaledTime = true;
    root->SetActive(true);
    // Scaled time stands still from here. The scale is global, so it is set back before the
    // checks; left at 0 it would also stop scaled animators in later tests that run frames.
    Time::SetTimeScale(0);
    // 30 frames of 1/60 second make 0.5 seconds, so the unscaled idle clip has carried its body
    // about half way up.
    for (int i = 0; i < 30; ++i)
        Engine::Get().Frame(1.0f / 60, false);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0);
    EXPECT_NEAR(free.StateTime(), 0.5f, 0.02f);
    EXPECT_GT(body.transform.LocalPosition().y, 0.4f);
}

TEST(AnimationCheck, FindsBadNamesWithFileAndLine) {
    RegisterAnimationComponents();
    Register<Unit>("Unit");
    SetSpriteExists([](std::string_view name) { return name == "inf/arm"; });
    // The expected messages name a line of this text, counted from the opening Animations tag as
    // 1; adding or removing a line here shifts them.
    AnimationLibrary::Get().AddText(R"(<Animations>
  <Controller name="broken" entry="Run">
    <Parameter name="state" type="int"/>
    <State name="Idle" clip="nowhere"/>
    <Transition from="Idle" to="Fly" when="state == 1"/>
    <Transition from="Idle" to="Idle" when="mood > 1"/>
  </Controller>
  <Clip name="skin" length="1">
    <Track path="arm" property="sprite"><Key t="0" v="inf/arm"/><Key t="0.5" v="inf/leg"/></Track>
    <Track path="arm" property="glow"><Key t="0" v="1"/></Track>
    <Track path="missing/part" property="rotation"><Key t="0" v="1"/></Track>
    <Event t="0.5" call="OnNothing"/>
  </Clip>
  <Controller name="skinned"><State name="A" clip="skin"/></Controller>
</Animations>)",
                                    "Animations/broken.xml");
    // Looks at the files without an object. The skin clip's path and event can be judged only
    // against one, so they come up in CheckAnimators further down.
    auto errors = CheckAnimationFiles();
    auto has = [&](const std::vector<std::string>& list, const std::string& text) {
        for (auto& e : list)
            if (e.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(errors, "Animations/broken.xml:2: unknown entry state \"Run\""))
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(has(errors, "Animations/broken.xml:4: unknown clip \"nowhere\""));
    EXPECT_TRUE(has(errors, "Animations/broken.xml:5: unknown state \"Fly\""));
    EXPECT_TRUE(has(errors, "Animations/broken.xml:6: unknown parameter \"mood\""));
    EXPECT_TRUE(has(errors, "Animations/broken.xml:9: unknown sprite \"inf/leg\""));
    EXPECT_TRUE(has(errors, "Animations/broken.xml:10: unknown property \"glow\""));

    // figure has the arm the clip wants but no missing/part, and its Unit has no OnNothing: two
    // findings. stray adds the third, an unknown controller. CheckAnimators appends, so one list
    // serves both calls.
    Object& o = World::Get().Create("figure");
    World::Get().Create("arm", &o);
    o.Add<Unit>();
    o.Add<Animator>().controller = "skinned";
    Object& stray = World::Get().Create("stray");
    stray.Add<Animator>().controller = "nobody";
    std::vector<std::string> found;
    CheckAnimators(o, found);
    CheckAnimators(stray, found);
    EXPECT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    EXPECT_TRUE(has(found, "Animations/broken.xml:11: no object \"missing/part\" below figure"));
    EXPECT_TRUE(
        has(found, "Animations/broken.xml:12: no component of figure has the operation \"OnNothing\""));
    EXPECT_TRUE(has(found, "stray: unknown animator controller \"nobody\""));
}

} // namespace
