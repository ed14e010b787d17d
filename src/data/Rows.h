/*
 * Builds row structs from column lists with macros. A list is itself a macro that takes another
 * macro, F, and applies it to each (type, name) pair; KV_ROW runs the list twice, once to declare
 * the fields and once to write Fields, which hands each column to a visitor. Some lists serve
 * several rows: KV_ITEM_TWO_SLOTS makes four structs with equal columns that stay distinct types,
 * so their tables can't be mixed up. The checks in the importer find columns by field name, so
 * renaming a key column stops the build, but renaming an Int ID quietly drops that table's
 * position check.
 */
#pragma once
/// The row types of the design tables, one per sheet tab. Each row lists its columns once; that
/// list declares the fields and drives the table reader, so a column added here is read, written
/// and checked with no other change. Rows hold public fields only and start at zero values.

#include "data/Enums.h"
#include "data/Scalar.h"

#include <cstdint>
#include <string>
#include <vector>

// The member lists below are laid out by hand, one entry a line; the formatter would fold them.
// clang-format off

namespace data {

using Int = std::int32_t;
using Text = std::string;
using IntList = std::vector<std::int32_t>;
using FloatList = std::vector<float>;
using TextList = std::vector<std::string>;

} // namespace data

// Declares one column as a field: F(Int, Lv) becomes "Int Lv{};". The braces matter, because
// without them a row made as a plain local would hold indeterminate numbers until each column was
// read; with them Int and float start at 0, bool at false, and Text and the lists empty. The type
// has to reach the macro as a single argument, and angle brackets don't protect a comma, so a type
// such as std::map<int, float> would be split in two. Give such a type an alias first, in the way
// IntList and TextList are declared above, and use the alias in the column list.
#define KV_ROW_FIELD(type, name) type name{};
// Hands one column to the visitor: F(Int, Lv) becomes visit("Lv", row.Lv). The type is dropped, so
// the visitor must itself accept every column type in the row, through a template or overloads, or
// the build fails. The string is the field name exactly as spelled, which means that correcting a
// spelling such as SalePecent also changes the name each visitor receives. It is a string literal,
// so a visitor may keep the pointer for as long as the program runs. The words row and visit are
// the parameters of Fields, so this macro works only inside that function.
#define KV_ROW_VISIT(type, name) visit(#name, row.name);
// LIST is passed as a bare macro name and expands only where the body adds parentheses, so the
// list must be defined before the KV_ROW line that uses it. UnitBossPhaseData, for example, gets
// the fields ID, BossSkillIDs and TriggerHP, and its Fields visits them in that same order, left
// to right as listed. R is deduced, so a const row gives the visitor const references and a
// mutable row gives writable ones. One visitor object sees all the columns, so it can carry state
// between them. The closing semicolon is part of the macro, and a line comment inside the body
// would swallow the lines after it.
#define KV_ROW(Row, LIST)                                                                                    \
    struct Row {                                                                                             \
        LIST(KV_ROW_FIELD)                                                                                   \
        template <class R, class V> static void Fields(R& row, V&& visit) {                                  \
            LIST(KV_ROW_VISIT)                                                                               \
        }                                                                                                    \
    };

namespace data {

// Units, battle and stages.
#define KV_UnitAllyMinionData(F)                                                                             \
    F(Int, ID)                                                                                               \
    F(Int, NameID) F(Int, DescriptionID) F(Int, ShortDescriptionID) F(Text, Slot) F(Int, OriginID)           \
        F(Text, ImgName) F(Text, PrfName) F(GenRowEnumData, GenRow) F(float, MainProjSightMin)               \
            F(float, MainProjSightMax) F(float, SubProjSightMin) F(float, SubProjSightMax)                   \
                F(Int, HandSignalID) F(Int, MainProjectileID) F(Int, MainTrajectoryID)                       \
                    F(Int, SubProjectileID) F(Int, SubTrajectoryID) F(Int, DebuffID) F(Int, ArmorTypeID)     \
                        F(Int, ExtraSkillID1) F(Int, ExtraSkillID2) F(float, SplashDamageRate)               \
                            F(Int, UnLockID) F(float, RegenTime) F(float, WalkSpeed) F(float, FP)            \
                                F(Int, AllyMinionCount) F(float, AttCoolTime)
// ID is an Int here, so CheckTables expects it to equal the row's position counted from zero: the
// third row must hold 2, and RowAt with 2 returns that row. Inserting a row in the middle
// therefore means renumbering those after it, along with the columns that refer to them. Rows
// whose ID is Text, such as SoundBGMData, and rows with no ID, such as UnitDefaultValueData, skip
// this check. PolicyContractData and RewardsTutorialData get both the position check and a unique
// key check, while SoundDefaultValueData and TutorialDefaultValueData get the key check alone.
KV_ROW(UnitAllyMinionData, KV_UnitAllyMinionData)

#define KV_UnitAllyMinionStat_ATTData(F)                                                                     \
    F(Int, ID)                                                                                               \
    F(Int, AllyMinionID) F(Int, Lv) F(Int, MainProjDamage) F(Int, SubProjDamage) F(float, KnockbackAmount)   \
        F(float, StunTime) F(float, DebuffDamage) F(Int, UpgradeItemID) F(Int, UpgradeItemCount)             \
            F(Int, UpgradeGold)
KV_ROW(UnitAllyMinionStat_ATTData, KV_UnitAllyMinionStat_ATTData)

#define KV_UnitAllyMinionStat_HPData(F)                                                                      \
    F(Int, ID)                                                                                               \
    F(Int, AllyMinionID) F(Int, Lv) F(float, HP) F(Int, Defence) F(Int, UpgradeItemID)                       \
        F(Int, UpgradeItemCount) F(Int, UpgradeGold)
KV_ROW(UnitAllyMinionStat_HPData, KV_UnitAllyMinionStat_HPData)

#define KV_UnitAllyMinion_UnLocksData(F)                                                                     \
    F(Int, ID) F(Int, MedalCnt) F(Int, GoldCnt) F(Int, HiredAllyMinionID) F(Int, HiredAllyMinMinionLv)
KV_ROW(UnitAllyMinion_UnLocksData, KV_UnitAllyMinion_UnLocksData)

#define KV_UnitEnemyMinionData(F)                                                                            \
    F(Int, ID)                                                                                               \
    F(Int, NameID) F(Text, PrfName) F(Text, PrfDie) F(float, SightMin) F(float, SightMax)                    \
        F(GenRowEnumData, GenRow) F(Int, NotDebuffType) F(Int, TargetTypeID) F(Int, ProjectileID)            \
            F(Int, TrajectoryID) F(float, SplashDamageRate) F(Int, ArmorTypeID) F(bool, IsAir)               \
                F(float, AttCoolTime) F(Int, AttCount)
KV_ROW(UnitEnemyMinionData, KV_UnitEnemyMinionData)

#define KV_UnitEnemyMinionStatData(F)                                                                        \
    F(Int, ID)                                                                                               \
    F(Int, EnemyMinionID) F(Int, Level) F(float, WalkSpeed) F(float, Hp) F(float, Damage)                    \
        F(float, KnockbackAmount)
KV_ROW(UnitEnemyMinionStatData, KV_UnitEnemyMinionStatData)

#define KV_UnitArmorTypeData(F)                                                                              \
    F(Int, ID)                                                                                               \
    F(Text, Type) F(Int, NameID) F(Text, ImgName) F(float, DamageByNormalRate) F(float, DamageByBombRate)    \
        F(float, DamageBySplashRate) F(float, KnockBackRate) F(Int, DescriptionID)
KV_ROW(UnitArmorTypeData, KV_UnitArmorTypeData)

#define KV_UnitProjectileData(F)                                                                             \
    F(Int, ID)                                                                                               \
    F(ProjectileTypeEnumData, ProjectileType) F(ProjectileCategoryEnumData, ProjectileCategory)              \
        F(Int, NameID) F(Text, ImgName) F(Text, TargetTypeID) F(HealTargetEnumData, HealTarget)              \
            F(float, DamageToNoArmorRate) F(float, DamageToLightArmorRate) F(float, DamageToHeavyArmorRate)  \
                F(Int, DescriptionID)
KV_ROW(UnitProjectileData, KV_UnitProjectileData)

#define KV_UnitTargetTypeData(F) F(Int, ID) F(TargetTypeEnumData, TargetType)
KV_ROW(UnitTargetTypeData, KV_UnitTargetTypeData)

#define KV_UnitTrajectoryData(F)                                                                             \
    F(Int, ID)                                                                                               \
    F(TrajectoryEnumData, Trajectory) F(float, Speed) F(float, Angle) F(float, Width) F(float, Height)
KV_ROW(UnitTrajectoryData, KV_UnitTrajectoryData)

#define KV_UnitDebuffData(F)                                                                                 \
    F(Int, ID)                                                                                               \
    F(DebuffTypeEnumData, DebuffType) F(Int, NameID) F(Int, DescriptionID) F(Text, ImgName)                  \
        F(float, DebuffTime) F(Int, RepeatCount) F(float, ExtraDamageToNoArmorRate)                          \
            F(float, ExtraDamageToLightArmorRate) F(float, ExtraDamageToHeavyArmorRate)                      \
                F(float, NoArmorTime) F(float, LightArmorTime) F(float, HeavyArmorTime) F(float, Deviance)
KV_ROW(UnitDebuffData, KV_UnitDebuffData)

#define KV_UnitExtraSkillData(F)                                                                             \
    F(Int, ID)                                                                                               \
    F(ExtraSkillTypeEnumData, ExtraSkillType) F(Text, ImgName) F(Int, TypeID) F(Int, DescriptionID)          \
        F(Int, DetailDescriptionID)
KV_ROW(UnitExtraSkillData, KV_UnitExtraSkillData)

#define KV_UnitHandSignalData(F) F(Int, ID) F(Text, ImgName) F(Int, TypeID) F(Int, DescriptionID)
KV_ROW(UnitHandSignalData, KV_UnitHandSignalData)

#define KV_UnitGenRowData(F)                                                                                 \
    F(Int, ID) F(GenRowEnumData, GenRow) F(IFFTypeEnumData, IFFType) F(float, Y) F(float, Z)
KV_ROW(UnitGenRowData, KV_UnitGenRowData)

#define KV_UnitDefaultValueData(F) F(UnitDefaultKeyEnumData, UnitDefaultKey) F(float, Value)
KV_ROW(UnitDefaultValueData, KV_UnitDefaultValueData)

#define KV_UnitCommanderData(F)                                                                              \
    F(Int, ID)                                                                                               \
    F(Int, NameID) F(Text, PrfIdle) F(Text, PrfNear) F(Text, PrfGround) F(Text, PrfDie) F(float, WalkSpeed)  \
        F(float, BackWalkSpeed) F(float, MP) F(float, MPIncrease) F(float, HP) F(float, HPIncrease)          \
            F(float, FP) F(float, FPIncrease) F(Int, AllyMinionMaxCount) F(float, AngerIncrease)             \
                F(Int, RewardGold) F(Int, RewardBoxCnt) F(float, AngerSkillDmg1) F(float, AngerSkillDmg2)    \
                    F(float, AngerSkillDmg3) F(float, AngerMax) F(Int, ArmorTypeID) F(float, CreatPosX)      \
                        F(float, CreatPosY) F(float, CreatPosZ) F(IntList, SkillSlots)
KV_ROW(UnitCommanderData, KV_UnitCommanderData)

#define KV_UnitCommanderSkillData(F)                                                                         \
    F(Int, ID)                                                                                               \
    F(Int, CommanderID) F(SkillTypeEnumData, SkillType) F(Int, NameID) F(Int, DetailTypeID)                  \
        F(Int, DescriptionID) F(Int, DetailDescriptionID) F(Int, SummaryDescriptionID) F(Text, ImgName)      \
            F(Text, BulletPrefName) F(Int, DebuffID) F(Int, ProjectileID) F(float, ProjectileSpeed)          \
                F(Int, TrajectoryID) F(AttackStatEnumData, AttackStat1) F(AttackStatEnumData, AttackStat2)   \
                    F(Int, AttackStat1LabelID) F(Int, AttackStat2LabelID) F(Int, ExtraSkillID1)              \
                        F(Int, ExtraSkillID2) F(bool, isKeepFrayMana)                                        \
                            F(ProjectileCategoryEnumData, ProjectileCategory) F(float, DefaultCoolTime)
KV_ROW(UnitCommanderSkillData, KV_UnitCommanderSkillData)

#define KV_UnitCommanderStat_Skill_AttackData(F)                                                             \
    F(Int, ID)                                                                                               \
    F(Int, Lv) F(Int, SkillID) F(Int, Gold) F(Int, Item1ID) F(Int, Item2ID) F(float, Attack)                 \
        F(float, Accuracy) F(float, KnockbackAmount) F(float, StunTime) F(float, DebuffDamage)               \
            F(float, Defence)
KV_ROW(UnitCommanderStat_Skill_AttackData, KV_UnitCommanderStat_Skill_AttackData)

#define KV_UnitCommanderStat_Skill_TrainData(F)                                                              \
    F(Int, ID)                                                                                               \
    F(Int, Lv) F(Int, SkillID) F(Int, Gold) F(Int, Item1ID) F(Int, Item2ID) F(Int, Mana) F(float, CoolTime)
KV_ROW(UnitCommanderStat_Skill_TrainData, KV_UnitCommanderStat_Skill_TrainData)

#define KV_UnitCommanderTacticsData(F)                                                                       \
    F(Int, ID)                                                                                               \
    F(Int, CommanderID) F(TacticsTypeEnumData, TacticsType) F(Int, NameID) F(Int, DescriptionID)             \
        F(Int, DetailDescriptionID) F(Int, AbilityNameID) F(Text, ImgName) F(Int, UnLockID)                  \
            F(Int, AngerSkillLv)
KV_ROW(UnitCommanderTacticsData, KV_UnitCommanderTacticsData)

#define KV_UnitCommanderStat_TacticsData(F)                                                                  \
    F(Int, ID) F(Int, Lv) F(Int, TacticsID) F(float, StatValue) F(Int, Gold) F(Int, Medal)
KV_ROW(UnitCommanderStat_TacticsData, KV_UnitCommanderStat_TacticsData)

#define KV_UnitBossData(F)                                                                                   \
    F(Int, ID)                                                                                               \
    F(Int, NameID) F(Text, PrfName) F(float, SightMin) F(float, SightMax) F(IntList, SkillPhaseIDs)          \
        F(Int, ArmorTypeID) F(Text, CutPrfName)
KV_ROW(UnitBossData, KV_UnitBossData)

#define KV_UnitBossPhaseData(F) F(Int, ID) F(TextList, BossSkillIDs) F(float, TriggerHP)
KV_ROW(UnitBossPhaseData, KV_UnitBossPhaseData)

#define KV_UnitBossSkillData(F)                                                                              \
    F(Int, ID)                                                                                               \
    F(float, Damage) F(float, AttCoolTime) F(Text, AnimClip) F(Text, AnimParam)                              \
        F(TrajectoryEnumData, Trajectory) F(ProjectileCategoryEnumData, ProjectileCategory)                  \
            F(Int, TrajectoryID) F(Int, ProjectileID) F(FloatList, Xpos) F(Text, ProjectilePrefName)         \
                F(float, SpeedX) F(float, SpeedY) F(float, Height) F(float, HideTime)                        \
                    F(float, SplashDamageRate) F(float, BulletAngle) F(float, KnockedbackAmount)             \
                        F(bool, CanPassUnit)
KV_ROW(UnitBossSkillData, KV_UnitBossSkillData)

#define KV_UnitBossStatData(F)                                                                               \
    F(Int, ID)                                                                                               \
    F(Int, BossID) F(DifficultyEnumData, Difficulty) F(Int, WalkSpeed) F(float, Hp) F(float, DefaultDamage)
KV_ROW(UnitBossStatData, KV_UnitBossStatData)

#define KV_StageStageData(F)                                                                                 \
    F(Int, ID)                                                                                               \
    F(DifficultyEnumData, Difficulty) F(Int, Chapter) F(Int, StageNum) F(StageTypeEnumData, StageType)       \
        F(TextList, EnemyMinionDefaultIDs) F(float, EnemyDefaultTime) F(TextList, EnemyMinionRequiredIDs)    \
            F(Int, BossID) F(Int, RewardGold) F(TextList, RewardItems) F(TextList, Submissions) F(Text, BGM) \
                F(Text, BGImge) F(Int, Operation) F(float, EbaseHP) F(float, Timeout)                        \
                    F(float, TransporterComeCycle) F(float, EnemyTransporterGobackSec)                       \
                        F(IntList, EnemyTransporterStatID) F(float, PawnPosX) F(float, PawnPosY)
KV_ROW(StageStageData, KV_StageStageData)

#define KV_StageChapterData(F)                                                                               \
    F(Int, ID)                                                                                               \
    F(DifficultyEnumData, Difficulty) F(Int, Chapter) F(Int, StarCnt) F(Int, StageOrderOpenFireFight)        \
        F(Int, StageOrderOpenFoodFight)
KV_ROW(StageChapterData, KV_StageChapterData)

#define KV_StageSubMissionData(F) F(Int, ID) F(FunctionEnumData, Function) F(Int, Submission)
KV_ROW(StageSubMissionData, KV_StageSubMissionData)

#define KV_StageDefaultValueData(F) F(StageDefaultKeyEnumData, StageDefaultKey) F(float, Value)
KV_ROW(StageDefaultValueData, KV_StageDefaultValueData)

#define KV_FireFightStorageData(F) F(Int, ID) F(IntList, FightMap)
KV_ROW(FireFightStorageData, KV_FireFightStorageData)

#define KV_FireFightInfoData(F)                                                                              \
    F(Int, ID) F(Int, StageID) F(Int, LifeCnt) F(float, Accuracy) F(Int, RewardGold2) F(Int, RewardGold3)
KV_ROW(FireFightInfoData, KV_FireFightInfoData)

#define KV_FireFightDefaultValueData(F) F(FireFightDefaultKeyEnumData, FireFightDefaultKey) F(float, Value)
KV_ROW(FireFightDefaultValueData, KV_FireFightDefaultValueData)

#define KV_FoodFightFoodFightData(F)                                                                         \
    F(Int, ID)                                                                                               \
    F(Int, StageID) F(Int, MinionMaxCount) F(float, MinionWalkSpeed) F(float, MinionWithItemWalkSpeed)       \
        F(float, MinionHP) F(float, ItemOnGroundLastTime) F(Text, MinionPrfDie)                              \
            F(float, AllyCarrierWalkSpeed) F(float, AllyCarrierHP) F(float, AllyCarrierStopTime)             \
                F(float, EnemyCarrierWalkSpeed) F(float, EnemyCarrierHP) F(float, EnemyCarrierStopTime)      \
                    F(float, CarrierMinDistance)
KV_ROW(FoodFightFoodFightData, KV_FoodFightFoodFightData)

// Items, store, rewards, tutorial, sound and settings.
#define KV_ItemItemInfoData(F)                                                                               \
    F(Int, ID)                                                                                               \
    F(Int, NameID) F(Text, Key) F(TypeEnumData, Type) F(Text, FileName) F(Int, DescriptionID)                \
        F(Int, DetailDescriptionID) F(Int, MixGold) F(Int, Ruby) F(Int, SaleGold) F(Text, RewardStageIDs)
KV_ROW(ItemItemInfoData, KV_ItemItemInfoData)

#define KV_ITEM_SIX_SLOTS(F)                                                                                 \
    F(Int, ID)                                                                                               \
    F(Text, Key) F(Int, Level) F(Text, SlotID1) F(Int, SlotCount1) F(Text, SlotID2) F(Int, SlotCount2)       \
        F(Text, SlotID3) F(Int, SlotCount3) F(Text, SlotID4) F(Int, SlotCount4) F(Text, SlotID5)             \
            F(Int, SlotCount5) F(Text, SlotID6) F(Int, SlotCount6)
#define KV_ITEM_TWO_SLOTS(F)                                                                                 \
    F(Int, ID)                                                                                               \
    F(Text, Key) F(Int, Level) F(Text, SlotID1) F(Int, SlotCount1) F(Text, SlotID2) F(Int, SlotCount2)
KV_ROW(ItemMinFdData, KV_ITEM_SIX_SLOTS)
KV_ROW(ItemMinToData, KV_ITEM_SIX_SLOTS)
KV_ROW(ItemComFdData, KV_ITEM_TWO_SLOTS)
KV_ROW(ItemComToData, KV_ITEM_TWO_SLOTS)
KV_ROW(ItemComSkData, KV_ITEM_TWO_SLOTS)
KV_ROW(ItemPubData, KV_ITEM_TWO_SLOTS)

#define KV_ItemDefaultValueData(F) F(ItemDefaultKeyEnumData, ItemDefaultKey) F(float, Value)
KV_ROW(ItemDefaultValueData, KV_ItemDefaultValueData)

#define KV_StoreRubyData(F)                                                                                  \
    F(Int, ID)                                                                                               \
    F(Int, TitleID) F(Int, Lv) F(Int, TitleSubID) F(ShopTypeEnumData, ShopType) F(Int, Qty) F(Int, Price)    \
        F(Int, SalePecent) F(float, SalePrice) F(Text, FileName) F(Text, LockFileName) F(Int, DescriptionID)
KV_ROW(StoreRubyData, KV_StoreRubyData)

#define KV_StoreADCoinData(F)                                                                                \
    F(Int, ID)                                                                                               \
    F(Int, ItemID) F(Int, Qty) F(Int, TitleID) F(Int, TitleSubID) F(Int, Price) F(Int, SalePecent)           \
        F(float, SalePrice) F(Text, FileName) F(Int, DescriptionID)
KV_ROW(StoreADCoinData, KV_StoreADCoinData)

#define KV_StoreGoldData(F)                                                                                  \
    F(Int, ID) F(Int, Lv) F(float, Rate) F(ShopItemTypeEnumData, ShopItemType) F(Int, DescriptionID)
KV_ROW(StoreGoldData, KV_StoreGoldData)

#define KV_StoreCurrencyData(F) F(Int, ID) F(Text, Type) F(Scalar, MaxMoney)
KV_ROW(StoreCurrencyData, KV_StoreCurrencyData)

#define KV_StoreDefaultValueData(F) F(StoreDefaultKeyEnumData, StoreDefaultKey) F(float, Value)
KV_ROW(StoreDefaultValueData, KV_StoreDefaultValueData)

#define KV_RewardsAttendanceData(F)                                                                          \
    F(Int, ID) F(AttendancRewardTypeEnumData, AttendancRewardType) F(Int, RewardItem) F(Int, Qty)
KV_ROW(RewardsAttendanceData, KV_RewardsAttendanceData)

#define KV_RewardsDailyData(F)                                                                               \
    F(Int, ID)                                                                                               \
    F(RewardDailyTypeEnumData, RewardDailyType) F(Int, MissionTextID) F(TextList, Params) F(float, ClearCnt) \
        F(Int, RewardItem) F(Int, Qty)
KV_ROW(RewardsDailyData, KV_RewardsDailyData)

#define KV_RewardsDefaultValueData(F) F(RewardDefaultKeyEnumData, RewardDefaultKey) F(float, Value)
KV_ROW(RewardsDefaultValueData, KV_RewardsDefaultValueData)

#define KV_RewardsTutorialData(F)                                                                            \
    F(Int, ID)                                                                                               \
    F(TutorialRewardTypeEnumData, TutorialRewardType) F(Int, Value) F(Int, TitleID) F(Int, MainMsgID)        \
        F(Int, SubMsgID)
KV_ROW(RewardsTutorialData, KV_RewardsTutorialData)

#define KV_TutorialFlowData(F)                                                                               \
    F(Int, ID)                                                                                               \
    F(PhaseTypeEnumData, PhaseType) F(FlowTypeEnumData, FlowType) F(Int, Index) F(Int, GuideMessageID)       \
        F(msgTypeEnumData, msgType) F(float, WaitOpenTime) F(float, WaitCloseTime)                           \
            F(Open2EventEnumData, Open2Event) F(Close2EventEnumData, Close2Event) F(bool, isBg)              \
                F(Text, AnalyticsValue)
KV_ROW(TutorialFlowData, KV_TutorialFlowData)

#define KV_TutorialDefaultValueData(F) F(TutorialDefaultKeyEnumData, TutorialDefaultKey) F(Text, Value)
KV_ROW(TutorialDefaultValueData, KV_TutorialDefaultValueData)

#define KV_TutorialInfoData(F)                                                                               \
    F(Int, ID)                                                                                               \
    F(TutorialTypeEnumData, TutorialType) F(Int, Index) F(OpenEventEnumData, OpenEvent)                      \
        F(CloseEventEnumData, CloseEvent) F(bool, IsCloseBattleStart) F(Text, PrefName)                      \
            F(Int, GuideMessageID) F(float, ActiveTime) F(TutorialProcessEnumData, TutorialProcess)
KV_ROW(TutorialInfoData, KV_TutorialInfoData)

#define KV_SoundSceneBGMData(F) F(Text, ID) F(Text, FileName) F(SceneEnumData, Scene)
KV_ROW(SoundSceneBGMData, KV_SoundSceneBGMData)

#define KV_SoundDefaultValueData(F) F(SoundDefaultKeyEnumData, SoundDefaultKey) F(float, Value)
KV_ROW(SoundDefaultValueData, KV_SoundDefaultValueData)

#define KV_SoundBGMData(F) F(Text, ID) F(Text, FileName) F(BGMKeyEnumData, BGMKey)
KV_ROW(SoundBGMData, KV_SoundBGMData)

#define KV_SoundEffectData(F)                                                                                \
    F(Text, ig_tutorial)                                                                                     \
    F(SFXKeyEnumData, SFXKey) F(Text, FileName) F(SFXCategoryEnumData, SFXCategory)                          \
        F(SFXSaveFolderEnumData, SFXSaveFolder) F(bool, IsClick)
KV_ROW(SoundEffectData, KV_SoundEffectData)

#define KV_SoundCutSceneAnimEvtData(F)                                                                       \
    F(Int, ID) F(SFXKeyEnumData, SFXKey) F(Text, PrefabName) F(Text, FunctionName) F(Int, Frame)
KV_ROW(SoundCutSceneAnimEvtData, KV_SoundCutSceneAnimEvtData)

#define KV_PolicyContractData(F)                                                                             \
    F(Int, ID) F(PolicyTypeEnumData, PolicyType) F(Text, Url) F(Int, labelTxtID) F(Int, LinkTxtID)
KV_ROW(PolicyContractData, KV_PolicyContractData)

#define KV_GameSettingAdMobAppIDData(F) F(PlatformEnumData, Platform) F(Text, AppID)
KV_ROW(GameSettingAdMobAppIDData, KV_GameSettingAdMobAppIDData)

#define KV_GameSettingAdMobUnitIDData(F)                                                                     \
    F(AdUnitNameEnumData, AdUnitName) F(Text, AOSAdUnitID) F(Text, IOSAdUnitID)
KV_ROW(GameSettingAdMobUnitIDData, KV_GameSettingAdMobUnitIDData)

#define KV_AchievementAchievementData(F) F(Int, ID) F(Int, NameID) F(Text, Condition)
KV_ROW(AchievementAchievementData, KV_AchievementAchievementData)

// Texts: a short shape (Korean and English) and a long one with two columns nobody reads.
#define KV_TEXT_SHORT(F) F(Int, ID) F(Text, KR) F(Text, EN)
#define KV_TEXT_LONG(F) F(Int, ID) F(Text, KR) F(Text, KR_VIP) F(Text, EN) F(Text, EN_VIP)
KV_ROW(LocalizationChapterData, KV_TEXT_SHORT)
KV_ROW(LocalizationDescriptionData, KV_TEXT_LONG)
KV_ROW(LocalizationGuideMessageData, KV_TEXT_LONG)
KV_ROW(LocalizationGUITextData, KV_TEXT_LONG)
KV_ROW(LocalizationItemData, KV_TEXT_SHORT)
KV_ROW(LocalizationOperationData, KV_TEXT_LONG)
KV_ROW(LocalizationStoreData, KV_TEXT_SHORT)
KV_ROW(LocalizationSubmissionData, KV_TEXT_SHORT)
KV_ROW(LocalizationTypeData, KV_TEXT_SHORT)
KV_ROW(LocalizationUnitData, KV_TEXT_SHORT)
KV_ROW(LocalizationLabelData, KV_TEXT_SHORT)
KV_ROW(LocalizationDevErrorMessageData, KV_TEXT_LONG)
KV_ROW(LocalizationTimedMessageData, KV_TEXT_LONG)
KV_ROW(LocalizationDailyMissonData, KV_TEXT_SHORT)
KV_ROW(LocalizationAchievementDescriptionData, KV_TEXT_SHORT)

} // namespace data
// clang-format on
