/*
 * Stands in for the battle so that units can be tested on their own. FakeBattle answers the units'
 * questions from public fields or fixed values and notes their requests, while UnitFixture loads
 * the data tables and installs the fake as BattleLink::instance for the length of a test. A test
 * sets the clock, food, population, slots or pools, acts on a unit, runs frames if time matters,
 * and then reads the fields back or counts log entries.
 */
#pragma once
// A small field for the unit tests: tables with a few rows, pools of plain objects, and a battle
// link that records what the units asked of it.

#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "units/Register.h"
#include "units/common/BattleLink.h"
#include "units/common/SplashObjectManager.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace units::test {

struct FakeBattle : BattleLink {
    BattleTimeState clock = BattleTimeState::Running;
    float fp = 100;
    int population = 0, cap = 10;
    std::vector<DeploySlot> slots;
    std::map<std::string, std::vector<engine::Object*>> pools;
    // Entries are kept in call order with duplicates, so a test can tell an event reported once
    // from one reported twice.
    std::vector<std::string> log;
    std::vector<int> sounds;
    // -1 means that nothing was spawned, since 0 is a valid unit id.
    int spawned = -1;
    engine::Object* commander = nullptr;
    engine::Object* commanderHit = nullptr;

    BattleTimeState battleTimeState() const override { return clock; }
    bool isHandSignal() const override { return false; }
    bool isProjectileHide() const override { return false; }
    bool IsBossCinematicPlaying() const override { return false; }
    bool isFood() const override { return false; }
    int stageId() const override { return 0; }
    // The field runs from -20 to 20 across and from -4 to 6 in height. A marker name not listed
    // here gets the search point at x 10 and raises no error.
    engine::Vec3 DestroyZone(std::string_view m) const override {
        if (m == "Left") return {-20, 0, 0};
        if (m == "Right") return {20, 0, 0};
        if (m == "Top") return {0, 6, 0};
        if (m == "Bottom") return {0, -4, 0};
        if (m == "Forbidden") return {15, 0, 0};
        if (m == "Ground") return {0, -0.5f, 0};
        return {10, 0, 0}; // SearchPoint
    }
    void SetSearchPoint(engine::Vec3) override {}
    // Every lane starts at the same point, just inside the right edge at 20.
    engine::Vec3 EnemyLane(data::GenRowEnumData) const override { return {18, -1, 0}; }
    float bgBoundLeft() const override { return -20; }
    // Returns the first inactive object and leaves it inactive, so two calls without switching the
    // first one on give the same object. An unknown pool name or a pool in full use gives null.
    engine::Object* Take(const std::string& pool) {
        for (auto* o : pools[pool])
            if (!o->ActiveSelf()) return o;
        return nullptr;
    }
    engine::Object* GetSplashGen() override { return Take("Splash"); }
    // The pool key is built from the unit's name and the shot kind: min_enemy_16 with a kind other
    // than Main or Sub looks in "min_enemy_16_bullet". A test has to fill the pool under exactly
    // that key.
    engine::Object* GetProjectileGen(const std::string& prf, ShotKind kind) override {
        return Take(prf + (kind == ShotKind::Main  ? "_bullet_m"
                           : kind == ShotKind::Sub ? "_bullet_s"
                                                   : "_bullet"));
    }
    engine::Object* GetRipGen(const std::string& pool) override {
        // The request is logged before the pool is searched, so a death is counted even when no
        // rip object is free.
        log.push_back("rip " + pool);
        return Take(pool);
    }
    engine::Object* GetParticleGen(const std::string& name) override { return Take(name); }
    engine::Vec3 CalcBulletHit(const engine::Transform&, engine::Vec2 c) override { return {c.x, c.y, 0}; }
    void GenBulletHit(engine::Vec3) override { log.push_back("spark"); }
    void OnAllyMinionGen(int unitId) override { spawned = unitId; }
    void SetProjectileHide(engine::Object&) override {}
    engine::Object* Commander() override { return commander; }
    engine::Object* CommanderHitPoint() override { return commanderHit; }
    engine::Vec3 medicRecallPosition() override { return {0, -1, 0}; }
    void SetCommanderStatusIdle() override { log.push_back("commander idle"); }
    void OnAddAngerSkillGage() override { log.push_back("anger"); }
    void AddEnemyKill() override { log.push_back("kill"); }
    void Victory() override { log.push_back("victory"); }
    void StartBossCinematic() override { log.push_back("boss"); }
    engine::Object* BossObject() override { return nullptr; }
    engine::Object* BossHitPoint() override { return nullptr; }
    // A commander shot is any "bullet" named "skill"; it hits each unit life once.
    CommanderShot commanderShot;
    std::vector<Guid> commanderHits;
    // The shot is filled in only when the answer is true. Hits are remembered by the unit's guid
    // alone, so a second object named "skill" does nothing to a unit already hit under the same
    // guid.
    bool TakeCommanderShot(engine::Object& o, const Guid& guid, CommanderShot& shot) override {
        if (o.Name() != "skill") return false;
        if (std::find(commanderHits.begin(), commanderHits.end(), guid) != commanderHits.end()) return false;
        commanderHits.push_back(guid);
        shot = commanderShot;
        return true;
    }
    bool CommanderSplashStun(engine::Object&, float&, float&) override { return false; }
    bool TakeBossShot(engine::Object&, BossShot&) override { return false; }
    void CreateBossBulletPool(const std::string&) override {}
    engine::Object* GetBossProjectile(const std::string&) override { return nullptr; }
    void MoveForbidden(engine::Vec3) override {}
    void HandShotTo(engine::Object&, engine::Object&) override {}
    float currentFP() const override { return fp; }
    void SetCurrentFP(float v) override { fp = v; }
    void BlinkFPGage() override { log.push_back("blink"); }
    int currentAllyMinionCount() const override { return population; }
    int PopulationCap() const override { return cap; }
    bool SetPeopleCnt(int change) override {
        // Filling up to the cap is allowed: with a cap of 10, 8 plus 2 passes while 9 plus 2 is
        // refused, logged and leaves the population unchanged. There is no lower limit, so a death
        // in a test that deployed nobody takes it to -1.
        if (population + change > cap) {
            log.push_back("population alert");
            return false;
        }
        population += change;
        return true;
    }
    void HPBarInit(engine::Object&, float) override {}
    void HPBarSet(engine::Object&, float, float change) override {
        // The change is logged with its sign, so damage of 15 reads "hp -15".
        log.push_back("hp " + engine::FormatDecimal(change));
    }
    void DropItem(engine::Vec3) override { log.push_back("drop"); }
    void ChangeEnemyTransporterCount(int) override {}
    void DieAllyUnit() override { log.push_back("ally died"); }
    void CommKill() override { log.push_back("commkill"); }
    void BreakEnemyTransporter() override { log.push_back("transporter"); }
    void CallAllyUnit(int id) override { log.push_back("called " + std::to_string(id)); }
    void PlaySfx(int key) override { sounds.push_back(key); }
    // Every ally uses row 0 of both stat tables, whatever its id.
    std::pair<int, int> AllyStatIds(int) const override { return {0, 0}; }
    std::vector<DeploySlot> AllyMinionSlots() const override { return slots; }

    // Only whole entries match: counting "hp -1" does not find "hp -15".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

struct UnitFixture : ::testing::Test {
    FakeBattle battle;

    void SetUp() override {
        RegisterUnitComponents();
        // Units reach the battle through this pointer, so it is set before a test can create one.
        BattleLink::instance = &battle;
        using namespace data;
        // Tests count on two of these factors: 1.5 for bombs in the first row and 0.5 for splashes
        // in the second.
        GlobalState::unitArmorTypeDatas = std::vector<UnitArmorTypeData>{
            {0, "없음", 0, "", 1, 1.5f, 1, 1, 0}, {1, "경장갑", 0, "", 0.5f, 1, 0.5f, 0.5f, 0}};
        std::vector<UnitDefaultValueData> defaults(11);
        GlobalState::unitDefaultValueDatas = defaults; // no sight deviation, no halt distance
        UnitTrajectoryData straight;
        straight.ID = 0;
        straight.Trajectory = TrajectoryEnumData::BulletStraight;
        straight.Speed = 2;
        GlobalState::unitTrajectoryDatas = std::vector<UnitTrajectoryData>{straight};
        std::vector<UnitDebuffData> debuffs(3);
        for (int i = 0; i < 3; ++i)
            debuffs[i].ID = i;
        // Row 0 is left plain and serves as "no debuff". Row 1 burns three times, 1 s apart, and
        // the frame counts in the debuff test follow from these two values.
        debuffs[1].DebuffType = DebuffTypeEnumData::Fire;
        debuffs[1].DebuffTime = 1;
        debuffs[1].RepeatCount = 3;
        debuffs[2].DebuffType = DebuffTypeEnumData::Poison;
        debuffs[2].RepeatCount = 0;
        GlobalState::unitDebuffDatas = debuffs;
        std::vector<UnitExtraSkillData> extras(3);
        extras[1].ExtraSkillType = ExtraSkillTypeEnumData::Stun;
        extras[2].ExtraSkillType = ExtraSkillTypeEnumData::Splash;
        GlobalState::unitExtraSkillDatas = extras;
        UnitEnemyMinionData enemy;
        enemy.PrfName = "min_enemy_01";
        enemy.PrfDie = "min_enemy_01_rip";
        enemy.SightMin = 0;
        enemy.SightMax = 3;
        enemy.AttCoolTime = 1;
        // The shield is copied after the shared fields are set, so it keeps the same sight, cool
        // time and rip pool. This is why a dead min_enemy_16 asks for "min_enemy_01_rip".
        UnitEnemyMinionData shield = enemy;
        shield.ID = 1;
        shield.PrfName = "min_enemy_16";
        GlobalState::unitEnemyMinionDatas = std::vector<UnitEnemyMinionData>{enemy, shield};
        UnitEnemyMinionStatData stat;
        stat.Hp = 50;
        stat.Damage = 10;
        stat.WalkSpeed = 1;
        GlobalState::unitEnemyMinionStatDatas = std::vector<UnitEnemyMinionStatData>{stat};
        StageStageData stage;
        stage.EbaseHP = 1000;
        stage.BossID = -1;
        stage.EnemyTransporterGobackSec = 5;
        GlobalState::stageStageDatas = std::vector<StageStageData>{stage};
    }
    void TearDown() override {
        // The fake is a member of the fixture and is destroyed with it, so the pointer must not
        // outlast the test.
        BattleLink::instance = nullptr;
        // An error counted by the engine fails the test even when all its own checks passed.
        EXPECT_EQ(engine::ErrorCount(), 0);
    }

    // The pool key and the object's name are separate, so an object called "rip" can wait in the
    // pool "min_enemy_01_rip". It is switched off because Take passes over active objects.
    engine::Object& Pooled(const std::string& pool, const std::string& name) {
        auto& o = engine::World::Get().Create(name);
        o.SetActive(false);
        battle.pools[pool].push_back(&o);
        return o;
    }
    SplashObjectManager& SplashPool() {
        auto& o = Pooled("Splash", "Splash");
        o.SetTag("splash");
        // The component is added while the object is off, and the reference lets the test read the
        // damage and side a unit writes into it.
        return o.Add<SplashObjectManager>();
    }
    // Steps of 0.02 s make 50 frames one second. The frame counts in the tests rest on this, so a
    // change of step shifts them all.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Get().Frame(0.02f, false);
    }
};

} // namespace units::test
