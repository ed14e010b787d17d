/*
 * Checks what single contacts do to ally minions, the technical officer and the enemy base, and
 * how an ally's arc shot ends when it meets nothing. The AllySide fixture adds its own ally tables
 * to the shared ones and builds units and shots directly in the engine world. Contacts are
 * delivered by calling SetCollision or OnTriggerEnter by hand, so a test sets their order and no
 * two objects have to be moved together. Results are read from the unit's own fields and from the
 * population and log of the fake battle.
 */
#include "FakeBattle.h"

#include "units/base/EbaseManager.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

using namespace units;
using namespace units::test;

namespace {

struct AllySide : UnitFixture {
    void SetUp() override {
        UnitFixture::SetUp();
        using namespace data;
        UnitAllyMinionData unit;
        unit.PrfName = "min_ally_shid_1";
        unit.MainProjSightMin = 0;
        unit.MainProjSightMax = 4;
        unit.AttCoolTime = 1;
        unit.AllyMinionCount = 1;
        unit.WalkSpeed = 1;
        GlobalState::unitAllyMinionsDatas = std::vector<UnitAllyMinionData>{unit};
        // The fake link's AllyStatIds answers {0, 0} for every unit, so one attack row and one hit
        // point row serve all allies made here.
        UnitAllyMinionStat_ATTData att;
        att.MainProjDamage = 10;
        GlobalState::unitAllyMinionStat_ATTDatas = std::vector<UnitAllyMinionStat_ATTData>{att};
        UnitAllyMinionStat_HPData hp;
        hp.HP = 40;
        GlobalState::unitAllyMinionStat_HPDatas = std::vector<UnitAllyMinionStat_HPData>{hp};
        UnitProjectileData rifle;
        // The projectile refers to its target type by an ID held as text; "0" matches the ID of
        // the single target row, which is Ranged.
        rifle.TargetTypeID = "0";
        GlobalState::unitProjectileDatas = std::vector<UnitProjectileData>{rifle};
        GlobalState::unitTargetTypeDatas = std::vector<UnitTargetTypeData>{{0, TargetTypeEnumData::Ranged}};
    }
    AllyMinionBattleManager& Ally(const std::string& name, float x) {
        auto& o = engine::World::Get().Create(name);
        // The object stays off until its tag, place, component and links are set, so that whatever
        // the unit does when switched on finds it complete.
        o.SetActive(false);
        o.SetTag("allyGround");
        o.transform.SetPosition({x, -1, 0});
        auto& a = o.Add<AllyMinionBattleManager>();
        a.hitPoint = &engine::World::Get().Create("hit_point", &o);
        a.HPBar = &engine::World::Get().Create("HPBarAlly", &o);
        o.SetActive(true);
        return a;
    }
    // Neither this helper nor Ally runs a frame, so a unit still stands exactly at the given x
    // when the test acts.
    EnemyMinionBattleManager& Enemy(const std::string& name, float x) {
        auto& o = engine::World::Get().Create(name);
        o.SetActive(false);
        o.SetTag("enemyGround");
        o.transform.SetPosition({x, -1, 0});
        auto& e = o.Add<EnemyMinionBattleManager>();
        e.hitPoint = &engine::World::Get().Create("hit_point", &o);
        o.SetActive(true);
        return e;
    }
    engine::Object& EnemyShot(float damage, float splashRate = 0) {
        auto& o = engine::World::Get().Create("min_enemy_01_bullet");
        // The shot is never switched on: the tests only hand it to SetCollision as the other party
        // of a contact.
        o.SetActive(false);
        o.SetTag("enemyBullet");
        auto& s = o.Add<EnemyProjectileManager>();
        s.projectileDamage = damage;
        s.splashDamageRate = splashRate;
        return o;
    }
};

} // namespace

TEST_F(AllySide, TakesTheLastQualifyingEnemyInItsWindow) {
    auto& a = Ally("min_ally_shid_1", 0);
    auto& near = Enemy("min_enemy_01", 1);
    auto& far = Enemy("min_enemy_01", 3.5f);
    Enemy("min_enemy_01", 4.5f); // outside the window
    // The ally stands at 0 and sees from 0 to 4, so the enemies at 1 and 3.5 qualify and the one
    // at 4.5 does not. The nearer one must not win.
    a.EnemySearch();
    EXPECT_EQ(a.targetPos.Get(), far.hitPoint.Get());
    EXPECT_NE(a.targetPos.Get(), near.hitPoint.Get());
    EXPECT_EQ(a.currProjType, IUnitState::ProjType::Main);
    EXPECT_TRUE(a.isAttAndCoolTimeMode);
    EXPECT_TRUE(a.isAttCoolTimerRun);     // "shid_1" starts its cool time with the attack
    EXPECT_FLOAT_EQ(a.targetVector.x, 4); // the aim is the sight's end
}

TEST_F(AllySide, EnemyShotsHurtByArmourAndOnlyASurvivorLeavesASplash) {
    auto& splash = SplashPool();
    auto& a = Ally("min_ally_shid_1", 0);
    a.SetCollision(&EnemyShot(10.9f, 0.5f));
    // The fraction is dropped: a shot of 10.9 takes 10 from 40. At a splash rate of 0.5 the blast
    // then carries 5, again a whole number.
    EXPECT_FLOAT_EQ(a.currentHP, 30);
    EXPECT_TRUE(splash.object().ActiveSelf());
    EXPECT_FLOAT_EQ(splash.damage, 5);
    EXPECT_FALSE(splash.isFromAlly);
    // The splash has to be switched off again, or the check after the lethal hit would see this
    // first one still active. The pool also hands out only inactive objects.
    splash.object().SetActive(false);

    // Exactly 30 hit points are left, so this also shows that reaching zero is enough to die.
    a.SetCollision(&EnemyShot(30, 0.5f));
    EXPECT_EQ(a.battleState, BattleState::Die);
    EXPECT_FALSE(splash.object().ActiveSelf()); // killed: no splash
    EXPECT_EQ(battle.Count("ally died"), 1);
    EXPECT_EQ(battle.population, -1);
}

TEST_F(AllySide, AirborneDeathLeavesThePopulationAlone) {
    auto& a = Ally("min_ally_airb", 0);
    // The unit row is the same as for the other allies, so it is the object's name that keeps this
    // death from changing the population.
    a.SetCollision(&EnemyShot(100));
    EXPECT_EQ(a.battleState, BattleState::Die);
    EXPECT_EQ(battle.population, 0);
    EXPECT_EQ(battle.Count("ally died"), 0);
}

// Unlike every other unit, the officer has no side test for splashes: an ally's blast hurts him
// as much as an enemy's, scaled by his armour.
TEST_F(AllySide, TheOfficerTakesEverySplashWhicheverSideMadeIt) {
    (*data::GlobalState::unitAllyMinionsDatas)[0].ArmorTypeID = 1; // splashes at half
    auto& o = engine::World::Get().Create("min_ally_tech_1");
    o.SetActive(false);
    o.SetTag("allyGround");
    auto& officer = o.Add<TechnicalOfficerManager>();
    officer.HPBar = &engine::World::Get().Create("HPBarAlly", &o);
    o.SetActive(true);
    ASSERT_FLOAT_EQ(officer.currentHP, 40);
    for (bool fromAlly : {true, false}) {
        auto& blast = engine::World::Get().Create("Splash");
        blast.SetActive(false);
        blast.SetTag("splash");
        auto& splash = blast.Add<SplashObjectManager>();
        splash.damage = 30;
        splash.isFromAlly = fromAlly;
        // Each blast of 30 is halved to 15, so the two rounds take the officer from 40 to 25 and
        // then to 10.
        officer.SetCollision(&blast);
    }
    EXPECT_FLOAT_EQ(officer.currentHP, 10);
    // The log is checked as well as the total, because two hits of 15 and one of 30 would leave
    // the same hit points.
    EXPECT_EQ(battle.Count("hp -15"), 2);
}

TEST_F(AllySide, BaseTakesWholeDamageAndFallsAtZero) {
    auto& o = engine::World::Get().Create("newEbase2Set");
    o.SetActive(false);
    o.SetTag("enemyGround");
    auto& base = o.Add<EbaseManager>();
    o.SetActive(true);
    // One frame lets the base start; its 1000 hit points are the EbaseHP of the fixture's stage
    // row.
    Frames(1);
    ASSERT_FLOAT_EQ(base.currentHP, 1000);
    auto hit = [&](float damage, HealKind heal = HealKind::None) {
        auto& s = engine::World::Get().Create("min_ally_shid_1_bullet_m");
        s.SetActive(false);
        s.SetTag("bullet");
        auto& shot = s.Add<AllyMinionProjectileManager>();
        shot.projectileDamage = damage;
        shot.isMedicName = heal;
        // The base is reached through its trigger handler, so the shot has to be wrapped in a
        // contact first.
        engine::Contact c;
        c.other = &s;
        base.OnTriggerEnter(c);
        return &shot;
    };
    hit(7.9f);
    EXPECT_FLOAT_EQ(base.currentHP, 993);
    hit(50, HealKind::Medic); // heal shots pass through
    EXPECT_FLOAT_EQ(base.currentHP, 993);
    // The earlier shot of 7.9 took 7, so 993 is exactly what remains and the base falls at zero,
    // without needing to go below it.
    hit(993);
    EXPECT_FLOAT_EQ(base.currentHP, 0);
    EXPECT_EQ(battle.Count("victory"), 1);
    hit(10); // contacts after the fall are ignored
    EXPECT_EQ(battle.Count("victory"), 1);
}

TEST_F(AllySide, AnArcAtAnAirTargetThatMeetsNothingEndsWithItsCurve) {
    // The curve of an arc shot aimed at a flyer ends in open air, inside the field; a miss used
    // to hang there for the rest of the battle.
    using namespace data;
    UnitTrajectoryData arc;
    arc.ID = 1;
    arc.Trajectory = TrajectoryEnumData::ShellParabola;
    arc.Speed = 2;
    arc.Width = 1;
    arc.Height = 2;
    auto rows = *GlobalState::unitTrajectoryDatas;
    // The row goes behind the fixture's straight trajectory, so its ID of 1 is also its index.
    rows.push_back(arc);
    GlobalState::unitTrajectoryDatas = rows;
    auto& o = engine::World::Get().Create("min_ally_car_2_bullet_m");
    o.SetActive(false);
    o.SetTag("bullet");
    o.transform.SetPosition({0, -1, 0});
    auto& shot = o.Add<AllyMinionProjectileManager>();
    shot.trajectoryID = 1;
    shot.canAttackAir = true;
    shot.unitPos = {0, -1};
    // The aim point (6, 2) lies inside the fake field, whose right edge is 20 and top edge 6, so
    // the shot has to end by its curve and not by crossing an edge.
    shot.targetVector = {6, 2, 0};
    o.SetActive(true);
    // A frame is 0.02 s: the shot must still be flying after 0.4 s and be gone by 0.8 s.
    Frames(20);
    ASSERT_TRUE(o.ActiveSelf()) << "still on its way";
    Frames(20);
    EXPECT_FALSE(o.ActiveSelf());
}
