// Every ally and every enemy of the tables, fielded one at a time in the real battle scene
// against a foe that cannot fall: each must walk, fire, hurt its foe (or heal a wounded
// friend) and, brought to its last hit point, die to the foe's fire.
#include "app/Application.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "data/GlobalState.h"
#include "drive/Field.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace units;

namespace {

enum class Side { Ally, Enemy };
// What the unit's shots do: hurt a foe, heal a wounded friend, mend the commander, patch the
// unit itself up (the veteran behind the mending shield, once a shot has struck it), or nothing.
enum class Shots { Hurt, HealInfantry, HealVehicles, HealCommander, HealSelf, None };

struct Case {
    Side side;
    int id;
    Shots shots = Shots::Hurt;
};

// The unit's hit points, whatever its kind; below 0 once it is dead or gone.
float Life(engine::Object& o) {
    if (!o.ActiveInHierarchy()) return -1;
    if (auto* a = o.Get<AllyMinionBattleManager>()) return a->hasDead ? -1 : a->currentHP;
    if (auto* e = o.Get<EnemyMinionBattleManager>())
        return e->battleState == BattleState::Die ? -1 : e->currentHP;
    if (auto* t = o.Get<TechnicalOfficerManager>())
        return t->battleState == TechnicalOfficerManager::BattleState::Die ? -1 : t->currentHP;
    return -1;
}

void SetLife(engine::Object& o, float hp) {
    if (auto* a = o.Get<AllyMinionBattleManager>()) a->currentHP = a->maxHP = hp;
    if (auto* e = o.Get<EnemyMinionBattleManager>()) e->currentHP = hp;
    if (auto* t = o.Get<TechnicalOfficerManager>()) t->currentHP = hp;
}

class FieldEveryUnit : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const char* assets = std::getenv("KV_ASSETS");
        if (!assets || !fs::exists(fs::path(assets) / "Scenes/Battle.xml") ||
            !fs::exists(fs::path(assets) / "Images/units.json"))
            GTEST_SKIP() << "no baked assets";
        application = drive::Field::Start(assets, "field");
        ASSERT_TRUE(application);
        engine::Random::Seed(1); // sights and damage rolls vary; each case plays the same way every run
        ASSERT_EQ(drive::Field::Enter(0, [this] { Step(1); }), "");
        Step(5);
        drive::Field::Engage();
        // The foes fire at the commander too; his fall would end the battle and stop every unit.
        if (auto* commander = battle::PlayerManager::instance.Get())
            commander->currentHp = commander->maxHp = 1e7f;
        engine::ResetErrorCount();
    }
    void TearDown() override {
        if (application) fs::remove_all(drive::Field::UserDir("field"));
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            application->Frame(1.0f / 50, false);
            for (auto& [o, x] : pinned) {
                auto p = o->transform.Position();
                o->transform.SetPosition({x, p.y, p.z});
            }
        }
    }
    // Holds a unit at x, so that it neither walks into the unit under test nor away from it.
    void Pin(engine::Object& o, float x) {
        for (auto& entry : pinned)
            if (entry.first == &o) {
                entry.second = x;
                return;
            }
        pinned.emplace_back(&o, x);
    }
    // Steps until `done`, at most `seconds` of game time; whether it came.
    bool Until(float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }

    std::unique_ptr<app::Application> application;
    std::vector<std::pair<engine::Object*, float>> pinned;
};

std::vector<Case> AllUnits() {
    std::vector<Case> cases;
    for (int id = 0; id <= 31; ++id) {
        Shots shots = id == 2    ? Shots::HealSelf
                      : id == 18 ? Shots::HealInfantry
                      : id == 19 ? Shots::HealCommander
                      : id == 20 ? Shots::HealVehicles
                      : id == 31 ? Shots::None // the food fight's porter carries, never shoots
                                 : Shots::Hurt;
        cases.push_back({Side::Ally, id, shots});
    }
    for (int id = 0; id <= 26; ++id)
        cases.push_back({Side::Enemy, id, id == 26 ? Shots::None : Shots::Hurt}); // the carrier is unarmed
    return cases;
}

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    return (info.param.side == Side::Ally ? "Ally" : "Enemy") + std::to_string(info.param.id);
}

} // namespace

TEST_P(FieldEveryUnit, WalksFiresHurtsOrHealsAndDies) {
    const Case c = GetParam();
    const bool ally = c.side == Side::Ally;
    float reach = 2.5f; // the far end of the unit's sight
    if (ally) {
        const auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, c.id, "UnitAllyMinion");
        reach = std::max(row.MainProjSightMax, row.SubProjSightMax);
    } else {
        const auto& row = data::RowAt(data::GlobalState::unitEnemyMinionDatas, c.id, "UnitEnemyMinion");
        if (row.SightMax > 0) reach = row.SightMax;
    }
    const float x = ally ? -6.f : 6.f;
    // The officer mends the commander once, the moment it arrives: he is wounded before it comes.
    battle::PlayerManager* commander = battle::PlayerManager::instance.Get();
    if (c.shots == Shots::HealCommander) {
        ASSERT_TRUE(commander);
        commander->currentHp = commander->maxHp / 4;
    }
    // Only the base, the boss and the food fight's carrier drive the HUD's enemy gauge; an enemy
    // minion's bar, the transporter's included, leaves it alone.
    auto* hud = battle::BattleControllerManager::instance.Get();
    ASSERT_TRUE(hud);
    const float enemyGaugeTotal = hud->totalEnemyHP, enemyGaugeNow = hud->currEnemyHP;
    engine::Object* unit = ally ? drive::Field::Ally(c.id, x) : drive::Field::Enemy(c.id, x);
    ASSERT_TRUE(unit) << "cannot be fielded";
    if (c.shots == Shots::HealCommander) {
        // The heal shot leaves the officer above the commander's aim point and drops onto him.
        // The commander regenerates too, so the mend is judged over the shot's own flight.
        engine::Object* shot = nullptr;
        for (auto& copy : battle::BattleManager::instance->bulletDict["min_ally_mdic_2_bullet_m"])
            if (!shot && copy) shot = copy.Get();
        ASSERT_TRUE(shot);
        ASSERT_TRUE(Until(3, [&] { return shot->ActiveInHierarchy(); })) << "never fires its heal";
        ASSERT_TRUE(commander->hitPoint);
        EXPECT_GT(shot->transform.Position().y, commander->hitPoint->transform.Position().y)
            << "the muzzle is below the aim";
        const float beforeHeal = commander->currentHp;
        ASSERT_TRUE(Until(5, [&] { return !shot->ActiveInHierarchy(); })) << "the heal never lands";
        EXPECT_GT(commander->currentHp, beforeHeal + 5) << "never mends";
    }
    Step(1);
    ASSERT_GT(Life(*unit), 0);
    const float startX = unit->transform.Position().x;
    EXPECT_TRUE(Until(3, [&] { return std::abs(unit->transform.Position().x - startX) > 0.1f; }))
        << "never walks";

    // The foes stand their ground ahead of it: one on the ground, one in the air or aiming there.
    const float ahead = ally ? 1.f : -1.f;
    struct Foe {
        engine::Object* object;
        float closeIn; // how near it must stand for its own shots to reach
    };
    std::vector<Foe> foes;
    engine::Object* friendInNeed = nullptr;
    const float here = unit->transform.Position().x;
    if (c.shots == Shots::HealInfantry || c.shots == Shots::HealVehicles) {
        friendInNeed = drive::Field::Ally(c.shots == Shots::HealInfantry ? 3 : 9, here + 1.5f);
        ASSERT_TRUE(friendInNeed);
        Step(1);
        if (auto* a = friendInNeed->Get<AllyMinionBattleManager>()) a->currentHP = a->maxHP / 4;
        Pin(*friendInNeed, here + 1.5f);
    }
    auto fieldFoes = [&](float distance) {
        // Allies meet a fusilier and a dive bomber; enemies a rifleman, an anti-air gun and a
        // bucket guard, whose blows at close quarters wake the shields that only strike back.
        const std::vector<std::pair<int, float>> kinds =
            ally ? std::vector<std::pair<int, float>>{{0, 2.5f}, {3, 1.f}}
                 : std::vector<std::pair<int, float>>{{3, 2.5f}, {10, 4.f}, {0, 0.8f}};
        for (auto [foeId, closeIn] : kinds) {
            float at = unit->transform.Position().x + ahead * distance;
            engine::Object* foe = ally ? drive::Field::Enemy(foeId, at) : drive::Field::Ally(foeId, at);
            ASSERT_TRUE(foe);
            Step(1);
            SetLife(*foe, 1e7f);
            Pin(*foe, at);
            foes.push_back({foe, closeIn});
        }
    };
    if (!friendInNeed && c.shots != Shots::HealCommander) fieldFoes(reach + 2);
    const float friendStart = friendInNeed ? Life(*friendInNeed) : 0;
    auto foesHurt = [&] {
        for (auto& f : foes)
            if (Life(*f.object) < 1e7f) return true;
        return false;
    };
    auto expect = [](bool happened, const char* what) { EXPECT_TRUE(happened) << what; };
    switch (c.shots) {
    case Shots::Hurt:
        expect(Until(20, foesHurt), "never hurts its foes");
        break;
    case Shots::HealInfantry:
    case Shots::HealVehicles:
        expect(Until(20, [&] { return Life(*friendInNeed) > friendStart; }), "never heals");
        break;
    case Shots::HealCommander:
        break; // judged as it arrives, above
    case Shots::HealSelf: {
        float before = Life(*unit);
        expect(Until(20,
                     [&] {
                         float now = Life(*unit);
                         bool rose = now > before;
                         before = now;
                         return rose;
                     }),
               "never patches itself up");
        break;
    }
    case Shots::None:
        Step(250);
        EXPECT_FALSE(foesHurt()) << "an unarmed unit hurt something";
        break;
    }

    // On its last hit point the foes' fire ends it: they close in to their own range.
    if (Life(*unit) > 0) {
        if (foes.empty()) fieldFoes(2.5f);
        for (auto& f : foes)
            Pin(*f.object, unit->transform.Position().x + ahead * f.closeIn);
        SetLife(*unit, 1);
        expect(Until(30, [&] { return Life(*unit) < 0; }), "never dies");
    }
    if (!ally) {
        EXPECT_FLOAT_EQ(hud->totalEnemyHP, enemyGaugeTotal) << "took over the enemy gauge";
        EXPECT_FLOAT_EQ(hud->currEnemyHP, enemyGaugeNow) << "moved the enemy gauge";
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roster, FieldEveryUnit, ::testing::ValuesIn(AllUnits()), Name);

// A battle left while the technical officer is still on the field ends without an error: the
// headcount it gives back when it goes has no battle left to return to.
TEST_F(FieldEveryUnit, LeavingTheBattleWithTheOfficerOnTheFieldIsQuiet) {
    ASSERT_TRUE(drive::Field::Ally(19, -6.f));
    Step(25);
    auto& world = engine::World::Get();
    auto list = world.BuildList();
    auto lobby = std::find(list.begin(), list.end(), "Lobby");
    ASSERT_NE(lobby, list.end());
    world.LoadScene(static_cast<int>(lobby - list.begin()));
    Step(5);
    EXPECT_EQ(engine::ErrorCount(), 0);
}
