/*
 * Checks how an enemy minion takes shots, commander skills, debuffs, stuns and splashes, how it
 * dies once and how it returns. The EnemyMinion fixture builds a unit with its child objects and a
 * pooled rip, and makes shots that stay switched off and are passed to SetCollision by hand.
 * Frames are run where time matters, as for debuff ticks, a stun or walking. Hit points and state
 * are read from the unit, while the fake battle's log shows how often a death was reported.
 */
#include "FakeBattle.h"

#include "units/minions/EnemyMinionBattleManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

using namespace units;
using namespace units::test;

namespace {

struct EnemyMinion : UnitFixture {
    // unitId picks the table row: 0 is min_enemy_01 and 1 is min_enemy_16. The object's name is
    // given separately, so a caller that asks for row 1 passes the matching name too.
    EnemyMinionBattleManager& Enemy(int unitId, const std::string& name = "min_enemy_01") {
        auto& o = engine::World::Get().Create(name);
        o.SetActive(false);
        o.SetTag("enemyGround");
        o.transform.SetPosition({5, -1, 0});
        for (const char* child : {"hit_point", "bullet_position", "HPBarEnemy", "effect_fire",
                                  "effect_poison", "effect_freeze", "effect_lightning", "effect_stun"})
            engine::World::Get().Create(child, &o);
        auto& e = o.Add<EnemyMinionBattleManager>();
        e.unitId = unitId;
        e.hitPoint = o.Find("hit_point");
        e.bulletPosition = o.Find("bullet_position");
        e.HPBar = o.Find("HPBarEnemy");
        // Each call adds one more rip object to the pool, so a second enemy in the same test has
        // one to use even if the first is taken.
        Pooled("min_enemy_01_rip", "rip");
        o.SetActive(true);
        Frames(1); // starts
        return e;
    }
    // A debuffId of 0 means no debuff. Id 1 is the fixture's fire row, with three ticks 1 s apart.
    AllyMinionProjectileManager& Shot(float damage, int debuffId = 0, float debuffDamage = 0) {
        auto& o = engine::World::Get().Create("min_ally_shid_1_bullet_m");
        o.SetActive(false);
        o.SetTag("bullet");
        auto& s = o.Add<AllyMinionProjectileManager>();
        s.projectileDamage = damage;
        s.debuffID = debuffId;
        s.debuffDamage = debuffDamage;
        return s;
    }
};

} // namespace

TEST_F(EnemyMinion, ArmourRateFloorsAndKnockBackPushesRight) {
    auto& e = Enemy(0);
    // Enemy has already run a frame in which the unit may have walked, so its place is read here
    // and not assumed to be 5.
    float x = e.transform().Position().x;
    auto& shot = Shot(9.7f);
    shot.knockBackAmount = 0.5f;
    shot.projectileCategory = data::ProjectileCategoryEnumData::Bomb;
    e.SetCollision(&shot.object());
    EXPECT_FLOAT_EQ(e.currentHP, 50 - 14); // floor(9.7 x 1.5)
    EXPECT_FLOAT_EQ(e.transform().Position().x, x + 0.5f);
    EXPECT_TRUE(shot.hasHit);
    e.SetCollision(&shot.object()); // a shot that has hit hurts no one again
    EXPECT_FLOAT_EQ(e.currentHP, 36);
}

TEST_F(EnemyMinion, TheDeadIgnoreStateChangesAndHitsUntilTheirNextLife) {
    auto& e = Enemy(0);
    e.SetCollision(&Shot(60).object());
    EXPECT_EQ(e.battleState, BattleState::Die);
    EXPECT_FALSE(e.object().ActiveSelf());
    EXPECT_EQ(battle.Count("rip min_enemy_01_rip"), 1);

    // On a living unit each of these calls could change its state or its hit points, or report a
    // death. A dead one has to ignore them all, and the late shot must stay unspent.
    e.ChangeBattleState(BattleState::Attack);
    e.ChangeBattleState(BattleState::Stun);
    auto& late = Shot(10);
    e.SetCollision(&late.object());
    e.CheckDie(true);
    EXPECT_EQ(e.battleState, BattleState::Die);
    EXPECT_FALSE(late.hasHit);
    EXPECT_EQ(battle.Count("rip min_enemy_01_rip"), 1);
    EXPECT_EQ(battle.Count("anger"), 0);

    // Switching the object on begins a new life, with full hit points and the walking state,
    // whatever the last life ended with.
    e.object().SetActive(true); // the pool hands it out again
    EXPECT_EQ(e.battleState, BattleState::Walk);
    EXPECT_FLOAT_EQ(e.currentHP, 50);
}

TEST_F(EnemyMinion, ShieldKilledByACommanderDebuffsFirstTickDiesOnce) {
    auto& e = Enemy(1, "min_enemy_16");
    ASSERT_TRUE(e.isShieldUnit);
    // The debuff's 60 exceeds the unit's 50 hit points, so its first tick, which falls within the
    // hit itself, is already lethal. The death is then reported from inside the handling of a hit,
    // where it could easily be counted twice.
    battle.commanderShot = {5, data::ProjectileCategoryEnumData::Normal, 0, 1, 60, false};
    auto& skill = engine::World::Get().Create("skill");
    skill.SetTag("bullet");
    e.SetCollision(&skill);
    EXPECT_EQ(e.battleState, BattleState::Die);
    EXPECT_EQ(battle.Count("anger"), 1);
    EXPECT_EQ(battle.Count("kill"), 1);
    EXPECT_EQ(battle.Count("commkill"), 1);
    EXPECT_EQ(battle.Count("rip min_enemy_01_rip"), 1);
    // 200 frames are 4 s, longer than all three ticks of the debuff would take.
    Frames(200); // no later tick revives or re-kills it
    EXPECT_EQ(battle.Count("anger"), 1);
}

TEST_F(EnemyMinion, ShieldHitBeforeAnySearchFiresNothing) {
    auto& e = Enemy(1, "min_enemy_16");
    // A shot is put ready in the pool on purpose. With an empty pool nothing could be fired at
    // all, and the test would prove nothing about the missing target.
    auto& pooled = Pooled("min_enemy_16_bullet", "min_enemy_16_bullet");
    pooled.Add<EnemyProjectileManager>();
    e.SetCollision(&Shot(5).object()); // a shield answers a hit with an attack
    e.CallProjectile();                // the clip's event, with no target found yet
    EXPECT_FALSE(pooled.ActiveSelf());
}

TEST_F(EnemyMinion, AllyDebuffShotHurtsOnlyByItsTicks) {
    auto& e = Enemy(0);
    e.SetCollision(&Shot(40, 1, 5).object());
    EXPECT_FLOAT_EQ(e.currentHP, 45); // first tick at once; the shot's own 40 is not applied
    EXPECT_EQ(e.currentDebuff, 1);
    EXPECT_TRUE(e.debuffEffects[0]->ActiveSelf());
    // Ticks are 1 s, or 50 frames, apart: 45 at once, 40 by frame 51, 35 by frame 101, and the
    // debuff is over by frame 153.
    Frames(51);
    EXPECT_FLOAT_EQ(e.currentHP, 40);
    Frames(50);
    EXPECT_FLOAT_EQ(e.currentHP, 35);
    Frames(52); // a wait after the last tick, then the effects go
    EXPECT_FLOAT_EQ(e.currentHP, 35);
    EXPECT_EQ(e.currentDebuff, 0);
    EXPECT_FALSE(e.debuffEffects[0]->ActiveSelf());

    // A debuff the unit is immune to makes a plain hit.
    auto& e2 = Enemy(0);
    data::GlobalState::unitEnemyMinionDatas->at(0).NotDebuffType = 1;
    // The row was changed after the unit had been set up, so the unit is switched off and on to
    // begin a life under the new value.
    e2.object().SetActive(false);
    e2.object().SetActive(true);
    e2.SetCollision(&Shot(10, 1, 5).object());
    EXPECT_FLOAT_EQ(e2.currentHP, 40);
    EXPECT_EQ(e2.currentDebuff, 0);
}

TEST_F(EnemyMinion, ExtraSkillsStunAndSplashEvenOnALethalHit) {
    auto& splash = SplashPool();
    auto& e = Enemy(0);
    auto& stun = Shot(10);
    stun.extraSkillID1 = 1;
    stun.stunTime = 0.5f;
    e.SetCollision(&stun.object());
    EXPECT_EQ(e.battleState, BattleState::Stun);
    // The stun of 0.5 s is 25 frames, so it has run out by the 30th and the unit is idle.
    Frames(30);
    EXPECT_EQ(e.battleState, BattleState::Idle);

    auto& lethal = Shot(100);
    lethal.extraSkillID1 = 0;
    lethal.extraSkillID2 = 2; // the second id counts when the first is none
    lethal.splashDamageRate = 0.5f;
    e.SetCollision(&lethal.object());
    EXPECT_EQ(e.battleState, BattleState::Die);
    EXPECT_TRUE(splash.object().ActiveSelf());
    EXPECT_TRUE(splash.isFromAlly);
    // The splash is half of the shot's full 100, not half of the 40 hit points that the unit had
    // left.
    EXPECT_FLOAT_EQ(splash.damage, 50);

    auto& e2 = Enemy(0);
    auto& lethalStun = Shot(100);
    lethalStun.extraSkillID1 = 1;
    e2.SetCollision(&lethalStun.object());
    EXPECT_EQ(e2.battleState, BattleState::Die); // a stun never overwrites death
}

TEST_F(EnemyMinion, SplashMustMatchTheAirFlagAndTheSide) {
    auto& e = Enemy(0);
    auto& o = engine::World::Get().Create("Splash");
    o.SetTag("splash");
    auto& s = o.Add<SplashObjectManager>();
    s.damage = 10;
    s.isFromAlly = true;
    s.isToAir = true;
    // The same splash is tried three times: first with the wrong air flag, then from the wrong
    // side, then with both right. The two refusals must not use it up.
    e.SetCollision(&o);
    EXPECT_FLOAT_EQ(e.currentHP, 50);
    s.isToAir = false;
    s.isFromAlly = false;
    e.SetCollision(&o);
    EXPECT_FLOAT_EQ(e.currentHP, 50);
    s.isFromAlly = true;
    e.SetCollision(&o);
    EXPECT_FLOAT_EQ(e.currentHP, 40);
}

TEST_F(EnemyMinion, WalksLeftAndLoopsBackFromTheEdgeWithItsHitPoints) {
    auto& e = Enemy(0);
    // 12 is well away from the full 50, so a loop back that began a new life would show.
    e.currentHP = 12;
    // The fake field ends at -20, so one frame's step is enough to cross the edge. The unit then
    // reappears at x 18, where the fake puts every enemy lane.
    e.transform().SetPosition({-19.99f, -1, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(e.transform().Position().x, 18);
    EXPECT_FLOAT_EQ(e.currentHP, 12);
    float x = e.transform().Position().x;
    Frames(10);
    EXPECT_LT(e.transform().Position().x, x);
}

TEST(SplashObject, HidesItselfInItsThirdFrame) {
    // This test does not use the fixture, so it has to register the components itself.
    units::RegisterUnitComponents();
    auto& o = engine::World::Get().Create("Splash");
    o.SetActive(false);
    auto& s = o.Add<SplashObjectManager>();
    o.SetActive(true);
    // The splash counts calls only after its owner has asked for it. Two calls leave it visible
    // and the third hides it and withdraws the request.
    s.canHideControlInside = true;
    s.ControlHideObj();
    s.ControlHideObj();
    EXPECT_TRUE(o.ActiveSelf());
    s.ControlHideObj();
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_FALSE(s.canHideControlInside); // a later owner must ask again
    o.SetActive(true);
    EXPECT_EQ(s.currentFrameCnt, 0);
    for (int i = 0; i < 10; ++i)
        s.ControlHideObj(); // left to its owner
    EXPECT_TRUE(o.ActiveSelf());
}
