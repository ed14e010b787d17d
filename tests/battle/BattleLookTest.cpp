// What the battle's layouts and clips promise the code: the commander's and the units' clips
// reach the events their components wait for, the HUD fits every screen shape with thumb-sized
// controls and carries the names the tutorial looks for, and (with the atlases baked and KV_SHOTS
// set) a picture of the HUD over the field for judging the look.
#include "app/Wiring.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/hud/FloatingDamageManager.h"
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool UseBakedAssets() {
    const char* root = std::getenv("KV_ASSETS");
    if (!root || !fs::exists(fs::path(root) / "Templates/Battle/HUD.xml")) return false;
    Assets::SetRoot(root);
    app::RegisterAllComponents();
    render::LoadAtlases(); // without a window only the indexes are read, to know the names
    // The HUD's controls read their limits from the tables, as in play.
    if (!data::GlobalState::isLoaded && !data::ImportTables()) data::GlobalState::isLoaded = true;
    ResetErrorCount();
    return true;
}

bool HasFigures() {
    return fs::exists(fs::path(Assets::Root()) / "Images/battle.json");
}

const AnimatorState& StateOf(const AnimatorController& c, std::string_view name) {
    int i = c.FindState(name);
    EXPECT_GE(i, 0) << name;
    return c.states[static_cast<size_t>(std::max(i, 0))];
}

std::vector<const ClipEvent*> Events(const AnimatorState& state, std::string_view call) {
    std::vector<const ClipEvent*> out;
    if (state.clip)
        for (auto& e : state.clip->events)
            if (e.call == call) out.push_back(&e);
    return out;
}

} // namespace

TEST(BattleLook, CommanderClipsReachTheEventsTheCommanderWaitsFor) {
    if (!UseBakedAssets()) GTEST_SKIP() << "no baked assets";
    auto* c = AnimationLibrary::Get().FindController("commander");
    ASSERT_TRUE(c);
    // Each skill trigger, the state it leads to and the event that hands out its object.
    const std::map<std::string, std::pair<std::string, std::string>> skills = {
        {"skill00", {"Skill00", "CallBullet"}},
        {"skill01", {"Skill01", "CallSword"}},
        {"skill02", {"Skill02", "CallKick"}},
        {"skill03", {"Skill03", "CallBullet"}},
        {"skill05", {"Skill05", "CallBullet"}},
        {"skill06", {"Skill06", "CallBullet"}},
        {"skill07", {"Skill07", "CallBullet"}},
        {"skill08", {"Skill08", "CallBullet"}},
        {"skill09", {"Skill09", "CallBullet"}},
        {"skill10", {"Skill10", "CallBullet"}},
        {"skill11", {"Skill11", "CallHammer"}},
        {"skill12", {"Skill12", "CallFirethrower"}},
        {"powerSkill01", {"Anger1", "CallAngerSkillProjectileLv01"}},
        {"powerSkill02", {"Anger2", "CallAngerSkillProjectileLv02"}},
        {"powerSkill03", {"Anger3", "CallAngerSkillProjectileLv03"}},
    };
    for (auto& [trigger, expect] : skills) {
        const auto& [stateName, call] = expect;
        int param = c->FindParameter(trigger);
        ASSERT_GE(param, 0) << trigger;
        int to = c->FindState(stateName);
        bool reached = false;
        for (auto& t : c->transitions)
            for (auto& cond : t.conditions)
                reached |= t.to == to && cond.parameter == param;
        EXPECT_TRUE(reached) << trigger << " leads nowhere";
        const AnimatorState& state = StateOf(*c, stateName);
        ASSERT_TRUE(state.clip) << stateName;
        std::string end = trigger.starts_with("power") ? "EndPowerSkill" : "EndManaSkill";
        auto calls = Events(state, call), ends = Events(state, end);
        ASSERT_FALSE(calls.empty()) << stateName << " never calls " << call;
        ASSERT_EQ(ends.size(), 1u) << stateName;
        for (auto* e : calls)
            EXPECT_LT(e->t, ends[0]->t) << stateName;
        EXPECT_LT(ends[0]->t, state.clip->length) << stateName;
        EXPECT_FALSE(state.Loops()) << stateName;
        // Only its own end leaves a skill clip; the end of the battle is the one thing that cuts in.
        for (auto& t : c->transitions) {
            if (t.from == to) EXPECT_GE(t.exitTime, 1.f) << stateName << " is left early";
            if (t.from < 0 && t.to != to) {
                bool endsBattle =
                    stateName != "Dead" && (c->states[static_cast<size_t>(t.to)].name == "Dead" ||
                                            c->states[static_cast<size_t>(t.to)].name == "Timeout" ||
                                            c->states[static_cast<size_t>(t.to)].name == "Victory");
                bool needsPress = false;
                for (auto& cond : t.conditions)
                    needsPress |=
                        c->parameters[static_cast<size_t>(cond.parameter)].type == ParameterType::Trigger ||
                        c->parameters[static_cast<size_t>(cond.parameter)].name == "defaultStop";
                EXPECT_TRUE(endsBattle || needsPress) << c->states[static_cast<size_t>(t.to)].name;
            }
        }
    }
    for (auto* e : Events(StateOf(*c, "Anger2"), "CallAngerSkillProjectileLv02"))
        EXPECT_TRUE(std::holds_alternative<int>(e->argument) && ValueToInt(e->argument) >= 0 &&
                    ValueToInt(e->argument) < 3);

    // The ends of the battle: one hand-over each, victory's after an item may still be dropping.
    for (auto [stateName, status] :
         {std::pair{"Dead", 4}, std::pair{"Timeout", 6}, std::pair{"Victory", 7}}) {
        auto calls = Events(StateOf(*c, stateName), "SetBattleStatus");
        ASSERT_EQ(calls.size(), 1u) << stateName;
        EXPECT_EQ(ValueToInt(calls[0]->argument), status);
        EXPECT_LT(calls[0]->t, 8.f);
        if (status == 7) EXPECT_GT(calls[0]->t, 2.f);
    }
    const AnimatorState& noMana = StateOf(*c, "12_nomana 0");
    EXPECT_EQ(Events(noMana, "StartNoManaAction").size(), 1u);
    EXPECT_EQ(Events(noMana, "EndNoManaAction").size(), 1u);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST(BattleLook, UnitClipsReachTheEventsTheUnitsWaitFor) {
    if (!UseBakedAssets()) GTEST_SKIP() << "no baked assets";
    auto& library = AnimationLibrary::Get();
    auto triggerNamed = [](const AnimatorController& c, const AnimatorTransition& t, std::string_view name) {
        for (auto& cond : t.conditions)
            if (c.parameters[static_cast<size_t>(cond.parameter)].name == name) return true;
        return false;
    };
    // An ally's attack starts only from its triggers and always plays on to its shot.
    for (const char* name : {"ally_inf", "ally_trk", "ally_whl"}) {
        SCOPED_TRACE(name);
        auto* c = library.FindController(name);
        ASSERT_TRUE(c);
        const int attack = c->FindState("attack");
        ASSERT_GE(attack, 0);
        const AnimatorState& state = c->states[static_cast<size_t>(attack)];
        auto shots = Events(state, "CallProjectile");
        ASSERT_EQ(shots.size(), 1u);
        const float shotAt = shots[0]->t / state.clip->length;
        for (auto& t : c->transitions) {
            if (t.to == attack)
                EXPECT_TRUE(triggerNamed(*c, t, "mainAttack") || triggerNamed(*c, t, "subAttack")) << t.src;
            if (t.from == -1) EXPECT_EQ(t.to, attack) << t.src << ": a jump from any state cuts the attack";
            if (t.from == attack) EXPECT_GE(t.exitTime, shotAt) << t.src << ": leaves before the shot";
        }
    }
    // The runner blows up, then takes himself away.
    auto* blast = library.FindController("enemy_inf_blast");
    ASSERT_TRUE(blast);
    const AnimatorState& att = StateOf(*blast, "att");
    ASSERT_TRUE(att.clip);
    std::vector<std::string> calls;
    for (auto& e : att.clip->events)
        if (e.call == "CallProjectile" || e.call == "InActivate") calls.push_back(e.call);
    EXPECT_EQ(calls, (std::vector<std::string>{"CallProjectile", "InActivate"}));
    // Tombstones and hit sparks end themselves when their clip does.
    for (const char* name : {"rip_infantry", "rip_vehicle", "rip_air", "hit_spark"}) {
        SCOPED_TRACE(name);
        auto* c = library.FindController(name);
        ASSERT_TRUE(c);
        const AnimatorState& play = c->states[static_cast<size_t>(c->entry)];
        ASSERT_TRUE(play.clip);
        EXPECT_FALSE(play.clip->loop);
        auto ends = Events(play, "InActivate");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_LE(ends[0]->t, play.clip->length);
        for (auto& t : c->transitions)
            EXPECT_NE(t.from, c->entry) << t.src;
    }
    EXPECT_EQ(ErrorCount(), 0);
}

namespace {

Rect CanvasBox(const ui::Canvas& canvas, const Object& o) {
    Affine m = canvas.ToCanvas(o);
    const Rect& r = o.transform.rect;
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Walk(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (auto& c : o.Children())
        if (c->ActiveSelf()) Walk(*c, fn);
}

} // namespace

TEST(BattleLook, HudFitsEveryScreenShapeAndCarriesTheNamesOthersLookFor) {
    if (!UseBakedAssets()) GTEST_SKIP() << "no baked assets";
    auto* tmpl = SceneLoader::Template("HUD");
    ASSERT_TRUE(tmpl);
    auto& hud = World::Get().Instantiate(*tmpl);
    hud.SetActive(true);
    auto* canvas = hud.Get<ui::Canvas>();
    ASSERT_TRUE(canvas);

    // The tutorial's names.
    auto* count = hud.FindDeep("ig_UI_countAirborne");
    ASSERT_TRUE(count && count->Get<ui::Text>());
    auto* deploy = hud.FindDeep("unitAniBG");
    ASSERT_TRUE(deploy);
    ASSERT_EQ(deploy->ChildCount(), 10);
    for (int i = 0; i < 10; ++i) {
        auto* button = deploy->Child(i).Get<ui::Button>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->onClick, fmt::format("OnCallUnit({})", i));
        EXPECT_EQ(button->key, std::to_string((i + 1) % 10));
    }
    auto* skills = hud.FindDeep("SkillSlotBox");
    ASSERT_TRUE(skills);
    ASSERT_EQ(skills->ChildCount(), 4);
    for (auto [path, key] : {std::pair{"btnAnger", "space"}, std::pair{"btnAirborne", "f"}}) {
        auto* b = hud.FindDeep(path);
        ASSERT_TRUE(b && b->Get<ui::Button>()) << path;
        EXPECT_EQ(b->Get<ui::Button>()->key, key);
    }

    for (Vec2 window :
         {Vec2{1280, 720}, Vec2{960, 720}, Vec2{1024, 768}, Vec2{1680, 720}, Vec2{2560, 1080}}) {
        ui::Canvas::SetHeadlessWindowSize(window);
        // Every control shows, so that all of them are measured.
        for (int i = 0; i < 4; ++i)
            skills->Child(i).Find("btn")->SetActive(true);
        ui::RectLayout::LayoutAll();
        Vec2 size = canvas->Space().size;
        Walk(*hud.Find("Contents"), [&](Object& o) {
            if (!o.transform.isRect || o.Name() == "panel" || o.Name() == "trim" || o.Name() == "keyAlt")
                return;
            Rect box = CanvasBox(*canvas, o);
            if (box.w <= 0 || box.h <= 0) return;
            EXPECT_TRUE(box.x >= -0.5f && box.y >= -0.5f && box.x + box.w <= size.x + 0.5f &&
                        box.y + box.h <= size.y + 0.5f)
                << o.Path() << " leaves the " << window.x << "x" << window.y << " screen";
            if (o.Get<ui::Button>() && o.Name() != "keyAlt")
                EXPECT_TRUE(box.w >= 56 && box.h >= 56) << o.Path() << " is " << box.w << "x" << box.h;
            if (auto* t = o.Get<ui::Text>(); t && !o.Get<ui::Button>())
                EXPECT_GE(t->shrink ? std::max(t->minSize, 18.f) : t->fontSize, 18.f) << o.Path();
        });
    }
    EXPECT_EQ(ErrorCount(), 0);
}

TEST(BattleLook, PictureOfTheHudOverTheField) {
    if (!UseBakedAssets()) GTEST_SKIP() << "no baked assets";
    const char* shots = std::getenv("KV_SHOTS");
    if (!shots || !fs::exists(fs::path(Assets::Root()) / "Images/battleUI.json"))
        GTEST_SKIP() << "set KV_SHOTS, with the atlases baked";
    render::WindowOptions options;
    options.hidden = true;
    // KV_SHOT_SIZE ("1680x720") pictures another screen shape.
    if (const char* shape = std::getenv("KV_SHOT_SIZE"))
        std::sscanf(shape, "%dx%d", &options.width, &options.height);
    ASSERT_TRUE(render::Renderer::Get().Open(options)) << render::Renderer::Get().LastError();
    render::LoadAtlases();
    RegisterRenderComponents();
    AddRenderSystems();
    SceneLoader::BuildFromText(R"(<Object name="field">
        <Object name="Main Camera" tag="MainCamera" pos="0 0 -10"><Camera orthographicSize="2.8125"/></Object>
        <Sprite name="sky" sprite="battle/bg1_sky" pos="0 0 9"/>
        <Sprite name="far" sprite="battle/bg1_far" pos="0 0 8"/>
        <Sprite name="mid" sprite="battle/bg1_mid" pos="0 0 7"/>
        <Sprite name="ground" sprite="battle/bg1_ground" pos="0 0 6"/>
        <Sprite name="base" sprite="battle/enemy_base_0" pos="4.3 -1.05 3"/>
        <Sprite name="a1" sprite="battle/ally_shield" pos="-1.2 -1.45 1"/>
        <Sprite name="a2" sprite="battle/ally_rifleman" pos="-0.3 -1.1 1.2"/>
        <Sprite name="a3" sprite="battle/ally_grenadier" pos="0.5 -1.3 1.1"/>
        <Sprite name="e1" sprite="battle/enemy_rifleman" pos="2.1 -1.2 1" scale="-1 1"/>
        <Sprite name="e2" sprite="battle/enemy_shield" pos="2.8 -1.4 1.1" scale="-1 1"/>
      </Object>)",
                               "field.xml");
    auto& world = World::Get();
    auto& commander = world.Instantiate(*SceneLoader::Template("Commander"));
    commander.transform.SetPosition({-3.4f, -1.75f, 0.5f});
    commander.SetActive(true);
    auto& number = world.Instantiate(*SceneLoader::Template("FloatDmg"));
    number.Get<battle::FloatingDamageManager>()->SetDamage(-24);
    number.transform.SetPosition({2.1f, -0.1f, -1});
    number.SetActive(true);
    auto& hud = world.Instantiate(*SceneLoader::Template("HUD"));
    hud.SetActive(true);
    for (int i = 0; i < 3; ++i)
        Engine::Get().Frame(1.0f / 60, true);

    // What a battle in progress would show.
    auto* h = hud.Get<battle::BattleControllerManager>();
    h->foodMax = 100;
    h->manaMax = 50;
    h->txtMaxFP->SetText("100");
    h->txtMaxMP->SetText("50");
    h->SetCurrentFP(62);
    h->SetCurrentMP(20);
    h->SetCommHPGage(600, true);
    h->SetCommHPGage(-120, false);
    h->SetEnemyHPGage(1500, true, false);
    h->SetEnemyHPGage(-600, false, false);
    h->SetBattleTimeUI(161);
    h->SetCurrentAnger(150, 1, 300);
    h->txtCntCurr->SetText("05");
    h->txtCntMax->SetText("08");
    auto* deploy = hud.FindDeep("unitAniBG");
    const char* units[] = {"shid_1", "inf_1", "inf_3", "tank_1", "mdic_1"};
    for (int i = 0; i < 10; ++i) {
        auto& card = deploy->Child(i);
        bool open = i < 5;
        card.Find("content/unit")->SetActive(open);
        card.Find("content/locked")->SetActive(!open);
        if (open) {
            card.Find("content/unit")
                ->Get<ui::Image>()
                ->SetSprite(fmt::format("allyminion/ig_btn_{}", units[i]));
            card.Find("FP/stat")->Get<ui::Text>()->SetText(std::to_string(50 + 30 * i));
            card.Find("FP")->Get<ui::Image>()->fillAmount = i < 3 ? 1.f : 0.4f;
        } else {
            card.Get<ui::Image>()->SetSprite("battleUI/card_off");
        }
    }
    auto* skills = hud.FindDeep("SkillSlotBox");
    const char* faces[] = {"ig_skill_01", "ig_skill_03", "ig_skill_05"};
    for (int i = 0; i < 3; ++i) {
        auto* btn = skills->Child(i).Find("btn");
        btn->Get<ui::Image>()->SetSprite(fmt::format("common/{}", faces[i]));
        btn->SetActive(true);
        skills->Child(i).FindDeep("gageMP")->Get<ui::Image>()->fillAmount = i == 1 ? 0.5f : 1.f;
    }
    hud.FindDeep("lockLv3")->SetActive(true);
    hud.FindDeep("ig_UI_countAirborne")->Get<ui::Text>()->SetText("3");
    h->ShowArrowGo();
    hud.FindDeep("ArrowGo")->SetActive(true);
    for (int i = 0; i < 18; ++i)
        Engine::Get().Frame(1.0f / 60, true);
    EXPECT_TRUE(render::Renderer::Get().Screenshot(
        fmt::format("{}/battle-hud-{}x{}.png", shots, options.width, options.height)));
    render::Renderer::Get().Close();
}

TEST(BattleLook, AFullHeadcountRefusesTheCallFlashesFourTimesAndSoundsTheAlert) {
    if (!UseBakedAssets()) GTEST_SKIP() << "no baked assets";
    // The headcount is the battle's: a battle that has not started holds it at 0.
    auto& field = World::Get().Create("BattleManager");
    field.SetActive(false);
    battle::BattleManager::instance = &field.Add<battle::BattleManager>();
    auto& hud = World::Get().Instantiate(*SceneLoader::Template("HUD"));
    hud.SetActive(true);
    Engine::Get().Frame(1.0f / 50, false);
    auto* h = hud.Get<battle::BattleControllerManager>();
    h->totalCnt = 1;
    EXPECT_FALSE(h->SetPeopleCnt(2));
    auto* alert = hud.FindDeep("alertPopul")->Get<Animator>();
    auto* lit = hud.FindDeep("PeopleCnt")->Find("CntBox/On");
    std::string seen;
    for (int step = 1; step <= 50; ++step) {
        Engine::Get().Frame(0.02f, false);
        if (step == 1) EXPECT_TRUE(alert->IsInState("alertPopul[Script]"));
        if (step % 10 == 5) seen += lit->ActiveSelf() ? '1' : '0'; // 0.1 s, 0.3 s, ... 0.9 s
    }
    EXPECT_EQ(seen, "10100");
    EXPECT_EQ(h->txtCntCurr->text, "00"); // nothing was counted
    EXPECT_TRUE(h->SetPeopleCnt(1));
    EXPECT_EQ(h->txtCntCurr->text, "01");
    EXPECT_EQ(battle::BattleManager::instance->currentAllyMinionCount, 1);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST(BattleLook, EverySkillClipPlayedOnTheFigureGivesTheCommanderBackHisHands) {
    if (!UseBakedAssets() || !HasFigures()) GTEST_SKIP() << "no baked figures";
    auto& hero = World::Get().Instantiate(*SceneLoader::Template("Commander"));
    hero.SetActive(true);
    Engine::Get().Frame(0.02f, false);
    auto* commander = hero.Get<battle::PlayerManager>();
    ASSERT_TRUE(commander);
    auto* anim = hero.Get<Animator>();
    for (int i = 0; i <= 12; ++i) {
        if (i == 4) continue; // grit endure is held, not played through
        commander->canManaSkill = false;
        anim->SetTrigger(fmt::format("skill{:02d}", i));
        for (int step = 0; step < 100 && !commander->canManaSkill; ++step)
            Engine::Get().Frame(0.02f, false);
        EXPECT_TRUE(commander->canManaSkill) << "skill" << i << " never ended";
        for (int step = 0; step < 10; ++step)
            Engine::Get().Frame(0.02f, false);
        EXPECT_TRUE(anim->IsInState("Idle")) << "skill" << i;
    }
    for (int lv = 1; lv <= 3; ++lv) {
        commander->canPowerSkill = false;
        anim->SetTrigger(fmt::format("powerSkill0{}", lv));
        for (int step = 0; step < 150 && !commander->canPowerSkill; ++step)
            Engine::Get().Frame(0.02f, false);
        EXPECT_TRUE(commander->canPowerSkill) << "anger " << lv << " never ended";
        for (int step = 0; step < 10; ++step)
            Engine::Get().Frame(0.02f, false);
    }
    EXPECT_EQ(ErrorCount(), 0);
}
