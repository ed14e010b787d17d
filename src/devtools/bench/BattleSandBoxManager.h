#pragma once
/// BattleSandBoxManager: the designers' test bench. Placed in a battle scene, it puts the battle
/// in bench mode: the line-up, the enemy kinds, the units' stats and the shots' paths come from
/// its own slots, filled from the tables at level 1, and the stage's waves, costs and regeneration
/// stay off. The values are edited in the inspector while the battle runs (pick an entry with the
/// cursor fields, then edit "ally.*", "enemy.*", "trajectory.*" or "lane.*") and applied with the
/// commands. It writes nothing to any save file: while it is on the field every write is held, and
/// when it goes the player's records are read back from their untouched files.

#include "units/common/SandBox.h"
#include "data/Rows.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <array>
#include <string>
#include <vector>

namespace battle {
class BattleManager;
class ObjectGenerate;
} // namespace battle

namespace devtools {

class BattleSandBoxManager : public engine::Component, public units::SandBox {
public:
    /// A copy of one shot-path row.
    struct TrajectoryData {
        int ID = 0;
        data::TrajectoryEnumData Trajectory{};
        float Speed = 0, Angle = 0, Width = 0, Height = 0;
    };
    /// The spawn lanes' heights of one side.
    struct GenPosInfo {
        enum class UnitType { Ally = 0, Enemy = 1 };
        struct Pos {
            data::GenRowEnumData type{};
            float y = 0, z = 0;
        };
        UnitType unitType = UnitType::Ally;
        std::vector<Pos> pos;
    };
    /// One ally of a slot's group, with the values the designer may change.
    struct CustomizedAllyMinion {
        struct AllyMinionData {
            int NameID = 0;
            std::string UnitName, PrfName;
            data::GenRowEnumData GenRow{};
            int HandSignalID = 0;
            engine::Vec2 MainProjSight; // x the nearest, y the farthest reach
            data::ProjectileTypeEnumData MainProjectileID{};
            int MainTrajectoryID = 0;
            engine::Vec2 SubProjSight;
            data::ProjectileTypeEnumData SubProjectileID{};
            int SubTrajectoryID = 0;
            data::DebuffTypeEnumData DebuffID{};
            std::string ArmorTypeID;
            data::ExtraSkillTypeEnumData ExtraSkillID1{}, ExtraSkillID2{};
            float SplashDamageRate = 0, RegenTime = 0, WalkSpeed = 0, FP = 0;
            int AllyMinionCount = 0;
            float AttCoolTime = 0;
        };
        struct AllyMinionATTData {
            int MainProjDamage = 0, SubProjDamage = 0;
            float KnockbackAmount = 0, StunTime = 0, DebuffDamage = 0;
        };
        struct AllyMinionHPData {
            float HP = 0;
            int Defence = 0;
        };
        int UnitId = -1;
        int UnitLevel = 0;
        AllyMinionData minionData;
        AllyMinionATTData minionAttData;
        AllyMinionHPData minionHpData;
    };
    /// One deploy slot: the unit it deploys and its whole group.
    struct AllyUnitSlot {
        int selectedID = -1; // -1: no group for this slot
        std::vector<int> panelIDs;
        std::vector<CustomizedAllyMinion> stats;
    };
    struct EnemyMinionData {
        int NameID = 0;
        std::string PrfName, PrfDie;
        engine::Vec2 ProjSight; // x SightMin, y SightMax
        data::GenRowEnumData GenRow{};
        data::DebuffTypeEnumData NotDebuffType{};
        int TargetTypeID = 0;
        data::ProjectileTypeEnumData ProjectileID{};
        int TrajectoryID = 0;
        float SplashDamageRate = 0;
        std::string ArmorTypeID;
        bool IsAir = false;
        float AttCoolTime = 0;
    };
    struct EnemyMinionStat {
        float WalkSpeed = 0, HP = 0, Damage = 0, KnockbackAmount = 0;
    };
    /// One enemy kind the bench can send.
    struct EnemyUnitSlot {
        int selectedID = -1; // the enemy unit; -1: an empty slot
        std::string UnitName;
        int UnitLevel = 0;
        EnemyMinionData minionData;
        EnemyMinionStat minionStat;
    };

    static void Describe(engine::Type<BattleSandBoxManager>& type);

    int idx = 0; // a note for the designer; nothing reads it
    static inline engine::Ref<BattleSandBoxManager> instance;
    std::vector<TrajectoryData> trajectories;
    std::vector<GenPosInfo> genPosInfo; // ally first, then enemy
    std::array<AllyUnitSlot, 10> allyUnitSlots;
    std::vector<EnemyUnitSlot> enemyUnitSlots;
    engine::Ref<battle::BattleManager> bm;
    engine::Ref<battle::ObjectGenerate> ug;
    bool isStart = false;

    // Which entries the inspector's "ally.*", "enemy.*", "trajectory.*" and "lane.*" show.
    int allySlot = 0, allyUnit = 0, enemySlot = 0, trajectory = 0, laneSide = 0, lane = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Puts the player's records back as their files hold them.
    static void ReadRecordsBack();

    void SetTrajectoryData();
    void SetUnitPos() override;
    void SetCustomSlotUnit(bool isStart) override;
    void SetSlotUnitList();
    void InitAllyMinionStat(int unitId, data::UnitAllyMinionData& unit, data::UnitAllyMinionStat_ATTData& att,
                            data::UnitAllyMinionStat_HPData& hp) override;
    void InitEnemyMinionStat(int unitId, data::UnitEnemyMinionData& unit,
                             data::UnitEnemyMinionStatData& stat) override;
    std::vector<int> AllySlotUnitIds() const override;
    std::vector<int> EnemySlotUnitIds() const override;
    data::UnitTrajectoryData Trajectory(int position) const override;

    // Designer commands.
    void UpdateUnitPos();
    void SetBattleSceneUnitPos();
    void BattleManagerReset();
    void AllyMinionReconstruct(bool isApplyGoogleSheet);
    void EnemyMinionReconstruct(bool isApplyGoogleSheet);

    /// An ally's entry read from the loaded tables at a level (nothing is fetched).
    CustomizedAllyMinion LoadAllyMinionFromGoogleSheet(int unitId, int Lv);
    /// An enemy's slot read from the loaded tables at a level.
    EnemyUnitSlot LoadEnemyMinionFromGoogleSheet(int unitId, int Lv);

    /// The entries the cursor fields pick; an engine::Error when there is none.
    CustomizedAllyMinion& AllyEntry();
    EnemyUnitSlot& EnemyEntry();
    TrajectoryData& TrajectoryEntry();
    GenPosInfo::Pos& LaneEntry();

private:
    battle::BattleManager& Battle();
    battle::ObjectGenerate& Factory();
};

} // namespace devtools
