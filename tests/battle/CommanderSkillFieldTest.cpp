// The commander's skills in the real battle scene: every skill has an object to hand out, and
// the equipped ones strike the enemy they are aimed at.
#include "app/Application.h"
#include "battle/camera/AirborneManager.h"
#include "battle/commander/BattleCommanderSkillItem.h"
#include "battle/commander/BattleCommanderSkillManager.h"
#include "battle/commander/CommanderSkillControllerManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "data/GlobalState.h"
#include "drive/Field.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/projectiles/EnemyProjectileManager.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class CommanderSkills : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("KV_ASSETS");
        if (!assets || !fs::exists(fs::path(assets) / "Scenes/Battle.xml")) GTEST_SKIP() << "no baked assets";
        application = drive::Field::Start(assets, "skills");
        ASSERT_TRUE(application);
        engine::Random::Seed(1);
        ASSERT_EQ(drive::Field::Enter(0, [this] { Step(1); }), "");
        Step(5);
        drive::Field::Engage();
        engine::ResetErrorCount();
    }
    void TearDown() override {
        if (!application) return;
        EXPECT_EQ(engine::ErrorCount(), 0);
        fs::remove_all(drive::Field::UserDir("skills"));
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            application->Frame(1.0f / 50, false);
    }
    // Presses and releases the skill button of that slot, then lets the clip play out.
    void Cast(int slot) {
        auto& buttons = battle::BattleControllerManager::instance->skillSlot;
        ASSERT_LT(slot, static_cast<int>(buttons.size()));
        battle::BattleManager::instance->currentMP = 100;
        buttons[static_cast<size_t>(slot)]->SkillBtnDown();
        buttons[static_cast<size_t>(slot)]->SkillBtnUp();
        Step(75);
    }
    // An enemy that stands where it is put and cannot fall.
    units::EnemyMinionBattleManager& Foe(float x) {
        engine::Object* o = drive::Field::Enemy(0, x);
        EXPECT_NE(o, nullptr);
        auto& e = *o->Get<units::EnemyMinionBattleManager>();
        e.currentHP = 1e6f;
        e.minionStatData.WalkSpeed = 0;
        return e;
    }
    float CommanderX() const { return battle::PlayerManager::instance->transform().Position().x; }

    std::unique_ptr<app::Application> application;
};

} // namespace

TEST_F(CommanderSkills, EverySkillHandsOutAnObjectOfItsOwn) {
    for (const auto& row : *data::GlobalState::unitCommanderSkillDatas) {
        SCOPED_TRACE(row.BulletPrefName);
        ASSERT_TRUE(engine::SceneLoader::HasTemplate(row.BulletPrefName));
        engine::Object* item = engine::SceneLoader::Template(row.BulletPrefName);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->Get<battle::BattleCommanderSkillItem>(), nullptr);
        EXPECT_EQ(item->Tag(), "bullet");
    }
}

TEST_F(CommanderSkills, TheRevolverStrikesTheEnemyAheadAndTheBladeTheOneAtArmsLength) {
    // The new commander's slots hold the revolver first and the blade third.
    auto& far = Foe(CommanderX() + 4);
    Cast(0);
    EXPECT_LT(far.currentHP, 1e6f);
    const float afterShot = far.currentHP;
    auto& near = Foe(CommanderX() + 1);
    Cast(2);
    EXPECT_LT(near.currentHP, 1e6f);
    EXPECT_FLOAT_EQ(far.currentHP, afterShot) << "the blade reaches only what stands before it";
}

TEST_F(CommanderSkills, SkillsStrikeAndGuardAtTheSlotsAttackLevel) {
    // A skill trained up in the forge fights with its current attack row, not its first one.
    auto& bm = *battle::BattleManager::instance;
    auto topRow = [](int skillId) {
        const data::UnitCommanderStat_Skill_AttackData* top = nullptr;
        for (const auto& row : *data::GlobalState::unitCommanderStat_Skill_AttackDatas)
            if (row.SkillID == skillId && (!top || row.Lv > top->Lv)) top = &row;
        return top;
    };
    const int revolver = bm.slot.skillSlots.at(0);
    const auto* strong = topRow(revolver);
    ASSERT_NE(strong, nullptr);
    ASSERT_GT(strong->Lv, 1);
    bm.slot.skills[revolver].attackID = strong->ID;
    engine::Object* shot = battle::BattleCommanderSkillManager::instance->OnSkillBulletGen(
        data::SkillTypeEnumData::LionRevolver);
    ASSERT_NE(shot, nullptr);
    const auto& item = *shot->Get<battle::BattleCommanderSkillItem>();
    EXPECT_FLOAT_EQ(item.knockBackAmount, strong->KnockbackAmount);
    EXPECT_NEAR(item.projectileDamage, strong->Attack, strong->Attack * 0.3f + 1e-3f);

    int grit = -1;
    for (const auto& row : *data::GlobalState::unitCommanderSkillDatas)
        if (battle::PlayerManager::GetSkillType(row.ID) == data::SkillTypeEnumData::GritEndure) grit = row.ID;
    ASSERT_GE(grit, 0);
    const auto* guard = topRow(grit);
    ASSERT_NE(guard, nullptr);
    bm.slot.skills[grit].attackID = guard->ID;
    ASSERT_NE(battle::SkillAttackRow(grit), nullptr);
    EXPECT_FLOAT_EQ(battle::SkillAttackRow(grit)->Defence, guard->Defence);
}

TEST_F(CommanderSkills, TheRevolverThrowsACasingThatShows) {
    // The casings in the commander's template are a hidden store; what flies is the copy.
    auto& buttons = battle::BattleControllerManager::instance->skillSlot;
    battle::BattleManager::instance->currentMP = 100;
    buttons.at(0)->SkillBtnDown();
    buttons.at(0)->SkillBtnUp();
    engine::Object* pool = battle::PlayerManager::instance->emptyBulletPool.Get();
    ASSERT_NE(pool, nullptr);
    bool shown = false;
    for (int frame = 0; frame < 75 && !shown; ++frame) {
        Step(1);
        for (auto& holder : pool->Children())
            for (auto& casing : holder->Children())
                if (engine::Object* shell = casing->Find("shell"))
                    shown = shown || shell->ActiveInHierarchy();
    }
    EXPECT_TRUE(shown);
}

TEST_F(CommanderSkills, TheAngerSkillSendsItsShotsAtTheEnemy) {
    auto& bm = *battle::BattleManager::instance;
    // Every level has its shots, pooled before the fight.
    for (const auto* list :
         {&bm.angerSkill.projectilesLv01, &bm.angerSkill.projectilesLv02, &bm.angerSkill.projectilesLv03}) {
        ASSERT_FALSE(list->empty());
        for (const auto& name : *list)
            EXPECT_TRUE(bm.commBulletDict.contains(name)) << name;
    }
    auto& foe = Foe(CommanderX() + 2);
    bm.OnAddAngerSkill(bm.angerSkill.maxAngerGagePerLv);
    ASSERT_EQ(bm.angerSkill.currentAngerLv, 1);
    battle::BattleControllerManager::instance->OnCallAngerSkill();
    EXPECT_EQ(bm.angerSkill.currentAnger, 0);
    Step(100);
    EXPECT_LT(foe.currentHP, 1e6f) << "the great sword's slash never reached the enemy";
}

TEST_F(CommanderSkills, GritEndureGuardsWhateverButtonIsSelected) {
    // Releasing another skill button while grit endure is held clears the HUD's selection; the
    // defence still comes from the equipped grit endure.
    auto* commander = battle::PlayerManager::instance.Get();
    int grit = -1;
    for (const auto& row : *data::GlobalState::unitCommanderSkillDatas)
        if (battle::PlayerManager::GetSkillType(row.ID) == data::SkillTypeEnumData::GritEndure) grit = row.ID;
    ASSERT_GE(grit, 0);
    battle::BattleCommanderSkillManager::instance->Register(data::SkillTypeEnumData::GritEndure, grit, 5, 1);
    const auto* guard = battle::SkillAttackRow(grit);
    ASSERT_NE(guard, nullptr);
    ASSERT_GT(guard->Defence, 0);
    commander->OnJawEndure();
    battle::BattleControllerManager::instance->selectedIndex = -1;
    commander->currentHp = commander->maxHp = 1000;
    auto& shot = engine::World::Get().Create("min_enemy_01_bullet");
    shot.SetActive(false);
    shot.SetTag("enemyBullet");
    shot.Add<units::EnemyProjectileManager>().projectileDamage = 100;
    commander->SetCollision(shot);
    EXPECT_FLOAT_EQ(commander->currentHp, 1000 - std::floor((1 - guard->Defence) * 100));
}

TEST_F(CommanderSkills, TheAirborneCallLandsInTheMiddleOfTheView) {
    auto& bm = *battle::BattleManager::instance;
    ASSERT_TRUE(battle::AirborneManager::instance);
    battle::AirborneManager::instance->OnCallAirbourneUnit();
    EXPECT_EQ(bm.calledAirborneCount, 1);
    engine::Object* landed = nullptr;
    for (auto& copy : bm.allyDict["min_ally_airb"])
        if (copy && copy->ActiveInHierarchy()) landed = copy.Get();
    ASSERT_TRUE(landed);
    ASSERT_TRUE(bm.airbourneGenPos);
    EXPECT_NEAR(landed->transform.Position().x, bm.airbourneGenPos->transform.Position().x, 0.05f);
}

TEST_F(CommanderSkills, TheCommandersFallDimsTheField) {
    auto* commander = battle::PlayerManager::instance.Get();
    ASSERT_TRUE(commander->dim);
    EXPECT_FALSE(commander->dim->ActiveSelf());
    commander->currentHp = 1;
    auto& shot = engine::World::Get().Create("min_enemy_01_bullet");
    shot.SetActive(false);
    shot.SetTag("enemyBullet");
    shot.Add<units::EnemyProjectileManager>().projectileDamage = 10;
    commander->SetCollision(shot);
    EXPECT_EQ(commander->battleState, battle::BattleState::Die);
    EXPECT_TRUE(commander->dim->ActiveSelf());
}
