/*
 * Turns member lists into scoped enums with a matching constexpr name table, so the templates of
 * EnumInfo.h can name, key and parse their values. Each list is a macro that takes another macro,
 * and KV_ENUM expands it twice, once for the enum and once for the table, which keeps the two in
 * step. There is no mutable state and nothing to initialise at run time; the order that matters is
 * list, then KV_ENUM, then use. Numbers have meaning only within their own enum: None is 0 in
 * TargetTypeEnumData but 3 in MainWeaponTypeEnumData, where a zeroed value reads as Melee.
 */
#pragma once
/// The enumerations of the design tables. Tables store a member's number; a few rules read a
/// member's name, and some saves key their dictionaries by the Korean name, so each member carries
/// its English and (where the game has one) its Korean name. Numbers are fixed: rows and saves
/// depend on them.

#include "data/EnumInfo.h"

// The member lists below are laid out by hand, one entry a line; the formatter would fold them.
// clang-format off

namespace data {

// X is a macro passed in by KV_ENUM, so X(WarningHoldingQty, 2, "경고소지수량") becomes
// "WarningHoldingQty = (2)," in the enum and EnumMember{2, "WarningHoldingQty", "경고소지수량"} in the
// table. Entries have no commas between them because both passed-in macros add their own. The
// whole list is one logical line: each line but the last must end in a backslash, and a
// double-slash comment inside it would swallow the entries after it. Indentation has no meaning.
// Keep names, Korean names and numbers unique within a list, since lookups scan from the top and
// stop at the first match.
#define KV_ENUM_ItemDefaultKeyEnumData(X)                                                                    \
    X(MaxHoldingQty, 0, "최대소지량")                                                                        \
    X(SupplyBoxSlotMax, 1, "보급상자슬롯최대량") X(WarningHoldingQty, 2, "경고소지수량")                     \
        X(Lv1ItemAdCoinPrice, 3, "Lv1아이템구매AD코인수량")
// Defines the enum and specialises EnumInfo for it, which is what makes it satisfy TableEnum. It
// has to stand inside namespace data, where the template and EnumMember are found, and before any
// code that looks up this enum's names. The expansion ends with its own semicolon. With this table
// ParseEnum turns "WarningHoldingQty", "경고소지수량" and "2" into the same member. Numeric text is not
// checked against the list: "9" gives the value 9, for which FindMember returns null and EnumName
// returns "9", so a caller that needs a listed member must call FindMember itself.
KV_ENUM(ItemDefaultKeyEnumData, KV_ENUM_ItemDefaultKeyEnumData)

#define KV_ENUM_StageDefaultKeyEnumData(X)                                                                   \
    X(CreditKnightsDefeatChance, 0, "")                                                                      \
    X(CheapBrotherhoodDefeatChance, 1, "") X(EmpireRaidNormalChance, 2, "") X(EmpireRaidHardChance, 3, "")   \
        X(ItemTransporterStatID, 4, "") X(MaxRewardSupplyBoxes, 5, "") X(AdCoinBonusGold, 6, "")             \
            X(BossOpeningBulletSpeed, 7, "") X(GoArrowLastStageID, 8, "")
KV_ENUM(StageDefaultKeyEnumData, KV_ENUM_StageDefaultKeyEnumData)

#define KV_ENUM_UnitDefaultKeyEnumData(X)                                                                    \
    X(Knockback, 0, "")                                                                                      \
    X(Splash, 1, "") X(Stun, 2, "") X(AllySightDeviation, 3, "") X(EnemySightDeviation, 4, "")               \
        X(UnitHaltMaxDistance, 5, "") X(UnitHaltMinDistance, 6, "") X(AirborneMaxCalls, 7, "")               \
            X(CommanderBattleStartMP, 8, "") X(TacticsResetRuby, 9, "") X(TacticsResetAdCoin, 10, "")
KV_ENUM(UnitDefaultKeyEnumData, KV_ENUM_UnitDefaultKeyEnumData)

#define KV_ENUM_RewardDefaultKeyEnumData(X)                                                                  \
    X(DailyMaxMissions, 0, "")                                                                               \
    X(DailyMissionRubyReward, 1, "") X(RubyItemID, 2, "") X(AdCoinItemID, 3, "") X(SmallGoldItemID, 4, "")   \
        X(UtcResetHourOffset, 5, "") X(LargeGoldItemID, 6, "")
KV_ENUM(RewardDefaultKeyEnumData, KV_ENUM_RewardDefaultKeyEnumData)

#define KV_ENUM_StoreDefaultKeyEnumData(X)                                                                   \
    X(ItemToGoldPrice, 0, "")                                                                                \
    X(GoldExchangePrice, 1, "") X(ExchangeRubyQty, 2, "") X(RubyToGoldTitleID, 3, "")                        \
        X(RubyToGoldDescID, 4, "") X(GoldMachineDescID, 5, "") X(MedalMaxPurchaseQty, 6, "")
KV_ENUM(StoreDefaultKeyEnumData, KV_ENUM_StoreDefaultKeyEnumData)

#define KV_ENUM_SoundDefaultKeyEnumData(X) X(DefaultVolume, 0, "")
KV_ENUM(SoundDefaultKeyEnumData, KV_ENUM_SoundDefaultKeyEnumData)

#define KV_ENUM_TutorialDefaultKeyEnumData(X)                                                                \
    X(LongPressTime, 0, "")                                                                                  \
    X(InitialAdCoins, 1, "") X(NotAppliedUpToVersion, 2, "") X(PressButtonShowTime, 3, "")
KV_ENUM(TutorialDefaultKeyEnumData, KV_ENUM_TutorialDefaultKeyEnumData)

#define KV_ENUM_GenRowEnumData(X)                                                                            \
    X(None, 0, "")                                                                                           \
    X(Row1, 1, "") X(Row2, 2, "") X(Row3, 3, "") X(Row4, 4, "") X(Row5, 5, "") X(Row6, 6, "") X(Row7, 7, "") \
        X(Row8, 8, "") X(Row9, 9, "") X(Row10, 10, "") X(Row11, 11, "")
KV_ENUM(GenRowEnumData, KV_ENUM_GenRowEnumData)

#define KV_ENUM_IFFTypeEnumData(X) X(Ally, 0, "") X(Enemy, 1, "")
KV_ENUM(IFFTypeEnumData, KV_ENUM_IFFTypeEnumData)

#define KV_ENUM_TargetTypeEnumData(X) X(None, 0, "") X(Melee, 1, "") X(Ranged, 2, "") X(Air, 3, "")
KV_ENUM(TargetTypeEnumData, KV_ENUM_TargetTypeEnumData)

#define KV_ENUM_ProjectileTypeEnumData(X)                                                                    \
    X(None, 0, "")                                                                                           \
    X(Chainsword, 1, "") X(Rifle, 2, "") X(Bomb, 3, "") X(GuidedMissile, 4, "") X(FirstAid, 5, "")           \
        X(EmergencyRepair, 6, "") X(SuitMaintenance, 7, "") X(CombatRecovery, 8, "") X(AntiAirMortar, 9, "") \
            X(BombBalloon, 10, "") X(QuadBarrelGun, 11, "")
KV_ENUM(ProjectileTypeEnumData, KV_ENUM_ProjectileTypeEnumData)

#define KV_ENUM_ProjectileCategoryEnumData(X) X(None, 0, "") X(Normal, 1, "") X(Bomb, 2, "") X(Splash, 3, "")
KV_ENUM(ProjectileCategoryEnumData, KV_ENUM_ProjectileCategoryEnumData)

#define KV_ENUM_HealTargetEnumData(X)                                                                        \
    X(None, 0, "") X(Commander, 1, "") X(Self, 2, "") X(Infantry, 3, "") X(Armored, 4, "")
KV_ENUM(HealTargetEnumData, KV_ENUM_HealTargetEnumData)

#define KV_ENUM_TrajectoryEnumData(X)                                                                        \
    X(None, 0, "")                                                                                           \
    X(BulletStraight, 1, "") X(ShellParabola, 2, "") X(BalloonRiseAdvance, 3, "") X(RandomPath, 4, "")       \
        X(Burst, 5, "") X(GuidedMissile, 6, "") X(DOT, 7, "") X(AreaDOT, 8, "") X(DropOnTarget, 9, "")       \
            X(RemoteBomb, 10, "") X(InPlace, 11, "") X(FloorDiagonal, 12, "") X(BouncingBall, 13, "")        \
                X(SequentialDrop, 14, "") X(SpinningShellParabola, 15, "") X(AttackAll, 16, "")
KV_ENUM(TrajectoryEnumData, KV_ENUM_TrajectoryEnumData)

#define KV_ENUM_DebuffTypeEnumData(X)                                                                        \
    X(None, 0, "") X(Fire, 1, "") X(Poison, 2, "") X(Freeze, 3, "") X(Lightning, 4, "") X(InstantDeath, 5, "")
KV_ENUM(DebuffTypeEnumData, KV_ENUM_DebuffTypeEnumData)

#define KV_ENUM_ExtraSkillTypeEnumData(X) X(None, 0, "") X(Stun, 1, "") X(Knockback, 2, "") X(Splash, 3, "")
KV_ENUM(ExtraSkillTypeEnumData, KV_ENUM_ExtraSkillTypeEnumData)

#define KV_ENUM_AttackStatEnumData(X)                                                                        \
    X(None, 0, "")                                                                                           \
    X(Attack, 1, "") X(SpecialAttack, 2, "") X(Accuracy, 3, "") X(KnockbackAmount, 4, "") X(Duration, 5, "") \
        X(Defence, 6, "")
KV_ENUM(AttackStatEnumData, KV_ENUM_AttackStatEnumData)

#define KV_ENUM_TacticsTypeEnumData(X)                                                                       \
    X(PowerWalking, 0, "파워워킹")                                                                           \
    X(CommanderQuality, 1, "지휘관의자질") X(QuietAnger, 2, "고요한분노")                                    \
        X(FundMobilization, 3, "자금동원력") X(ResourceSearch, 4, "자원수색")                                \
            X(Concentration, 5, "정신집중") X(LogicalThinking, 6, "논리적사고")                              \
                X(SupplyAdministration, 7, "보급행정개선") X(SupplyDepotExpansion, 8, "보급창고증설")        \
                    X(RegularExercise, 9, "규칙적인운동") X(BalancedDiet, 10, "균형잡힌식단")                \
                        X(SwordAuraUnlock, 11, "검기공격오픈") X(OneStrokeCut, 12, "단칼에베어주마")         \
                            X(MinigunUnlock, 13, "미니건오픈") X(BulletShower, 14, "총알끼얹기")             \
                                X(PrecisionBarrageUnlock, 15, "정밀포격오픈")                                \
                                    X(ResistanceIsFutile, 16, "저항은부질없다")
KV_ENUM(TacticsTypeEnumData, KV_ENUM_TacticsTypeEnumData)

#define KV_ENUM_FunctionEnumData(X)                                                                          \
    X(TimeAttack1, 0, "")                                                                                    \
    X(TimeAttack2, 1, "") X(CallAllyUnit1, 2, "") X(CallAllyUnit2, 3, "") X(Airbourne1, 4, "")               \
        X(Airbourne2, 5, "") X(BreakEnemyTransporter1, 6, "") X(BreakEnemyTransporter2, 7, "")               \
            X(CommHPClear, 8, "") X(DieAllyUnit, 9, "") X(PowerSkill, 10, "") X(CommKill, 11, "")
KV_ENUM(FunctionEnumData, KV_ENUM_FunctionEnumData)

#define KV_ENUM_DifficultyEnumData(X) X(Normal, 0, "") X(Hard, 1, "")
KV_ENUM(DifficultyEnumData, KV_ENUM_DifficultyEnumData)

#define KV_ENUM_StageTypeEnumData(X) X(Battle, 0, "") X(FireFight, 1, "") X(FoodFight, 2, "")
KV_ENUM(StageTypeEnumData, KV_ENUM_StageTypeEnumData)

#define KV_ENUM_SkillTypeEnumData(X)                                                                         \
    X(None, 0, "없음")                                                                                       \
    X(LionRevolver, 1, "라이온리볼버") X(UnitHalt, 2, "부대정지") X(PowerBlade, 3, "파워블레이드")           \
        X(PushKick, 4, "밀어차기") X(FlashGrenade, 5, "섬광탄투척") X(GritEndure, 6, "이악물고버티기")       \
            X(PoisonSling, 7, "포이즌슬링") X(LightningBow, 8, "라이트닝보우")                               \
                X(PrecisionShot, 9, "정밀사격") X(AssaultRifle, 10, "돌격소총")                              \
                    X(RocketBazooka, 11, "로켓바주카") X(Molotov, 12, "화염병투척")                          \
                        X(ThunderHammer, 13, "썬더해머") X(Flamethrower, 14, "화염방사기")
KV_ENUM(SkillTypeEnumData, KV_ENUM_SkillTypeEnumData)

#define KV_ENUM_TypeEnumData(X)                                                                              \
    X(UnitFood, 0, "부대음식")                                                                               \
    X(CommanderFood, 1, "커맨더음식") X(UnitTool, 2, "부대도구") X(CommanderTool, 3, "커맨더도구")           \
        X(CommanderSkill, 4, "커맨더스킬") X(CommonFood, 5, "공통음식") X(CommonTool, 6, "공통도구")         \
            X(CommanderGift, 7, "커맨더선물") X(CommonSupplies, 8, "공통용품")
KV_ENUM(TypeEnumData, KV_ENUM_TypeEnumData)

#define KV_ENUM_ShopTypeEnumData(X)                                                                          \
    X(None, 0, "")                                                                                           \
    X(InfinityBar, 1, "") X(Medal, 2, "") X(Ruby, 3, "") X(AdCoin, 4, "") X(Minion, 5, "")                   \
        X(Commander, 6, "")
KV_ENUM(ShopTypeEnumData, KV_ENUM_ShopTypeEnumData)

#define KV_ENUM_ShopItemTypeEnumData(X)                                                                      \
    X(UnitFood, 0, "")                                                                                       \
    X(CommanderFood, 1, "") X(UnitTool, 2, "") X(CommanderTool, 3, "") X(CommanderSkill, 4, "")
KV_ENUM(ShopItemTypeEnumData, KV_ENUM_ShopItemTypeEnumData)

#define KV_ENUM_RewardDailyTypeEnumData(X)                                                                   \
    X(NormalStageClear, 0, "일반스테이지클리어")                                                             \
    X(WatchAd, 1, "광고시청") X(CallAirborne, 2, "공수부대호출") X(FireFightClear, 3, "포격전클리어")        \
        X(UseAngerSkill, 4, "분노스킬사용") X(CallAllyUnit, 5, "아군유닛호출")                               \
            X(OpenSupplyBox, 6, "보급상자열기") X(EarnGold, 7, "골드획득") X(SpendAdCoin, 8, "AD코인사용")   \
                X(BossStageClear, 9, "보스스테이지클리어")                                                   \
                    X(ChapterFirstStageClear, 10, "챕터첫스테이지클리어")                                    \
                        X(AllyUnitCallTotal, 11, "아군부대호출총횟수")
KV_ENUM(RewardDailyTypeEnumData, KV_ENUM_RewardDailyTypeEnumData)

#define KV_ENUM_AdUnitNameEnumData(X) X(BattleAdCoin, 0, "") X(ShopAdCoin, 1, "") X(ItemPurchase, 2, "")
KV_ENUM(AdUnitNameEnumData, KV_ENUM_AdUnitNameEnumData)

#define KV_ENUM_PlatformEnumData(X) X(Android, 0, "") X(iOS, 1, "")
KV_ENUM(PlatformEnumData, KV_ENUM_PlatformEnumData)

#define KV_ENUM_PolicyTypeEnumData(X) X(Terms, 0, "") X(Privacy, 1, "")
KV_ENUM(PolicyTypeEnumData, KV_ENUM_PolicyTypeEnumData)

#define KV_ENUM_AttendancRewardTypeEnumData(X)                                                               \
    X(AdCoin, 0, "AD코인")                                                                                   \
    X(AdItem, 1, "AD아이템") X(SmallGold, 2, "소량골드") X(LargeGold, 3, "대량골드") X(Ruby, 4, "루비")      \
        X(CommanderLv1Item, 5, "커맨더Lv1아이템") X(CommanderLv2Item, 6, "커맨더Lv2아이템")                  \
            X(CommanderLv3Item, 7, "커맨더Lv3아이템") X(AllyUnitLv1Item, 8, "아군부대Lv1아이템")             \
                X(AllyUnitLv2Item, 9, "아군부대Lv2아이템") X(AllyUnitLv3Item, 10, "아군부대Lv3아이템")
KV_ENUM(AttendancRewardTypeEnumData, KV_ENUM_AttendancRewardTypeEnumData)

#define KV_ENUM_TutorialRewardTypeEnumData(X)                                                                \
    X(Gold, 0, "골드")                                                                                       \
    X(Ruby, 1, "루비") X(AdCoin, 2, "AD코인") X(AllyMinionLv1Item, 3, "아군미니언Lv1아이템")                 \
        X(AllyCommanderLv1Item, 4, "아군커맨더Lv1아이템")
KV_ENUM(TutorialRewardTypeEnumData, KV_ENUM_TutorialRewardTypeEnumData)

#define KV_ENUM_PhaseTypeEnumData(X)                                                                         \
    X(None, 0, "") X(Phase1, 1, "") X(Phase2, 2, "") X(Phase3, 3, "") X(Phase4, 4, "")
KV_ENUM(PhaseTypeEnumData, KV_ENUM_PhaseTypeEnumData)

#define KV_ENUM_msgTypeEnumData(X) X(None, 0, "") X(Modal, 1, "") X(Pinned, 2, "")
KV_ENUM(msgTypeEnumData, KV_ENUM_msgTypeEnumData)

#define KV_ENUM_Open2EventEnumData(X) X(None, 0, "") X(Wait, 1, "")
KV_ENUM(Open2EventEnumData, KV_ENUM_Open2EventEnumData)

#define KV_ENUM_Close2EventEnumData(X) X(None, 0, "") X(Click, 1, "") X(Wait, 2, "") X(Press, 3, "")
KV_ENUM(Close2EventEnumData, KV_ENUM_Close2EventEnumData)

#define KV_ENUM_TutorialTypeEnumData(X)                                                                      \
    X(None, 0, "")                                                                                           \
    X(Lobby, 1, "") X(Battle1_1, 2, "") X(Battle1_2, 3, "") X(Battle1_3, 4, "") X(Inventory, 5, "")          \
        X(CommanderSkillAttack, 6, "") X(CommanderSkillTrain, 7, "")
KV_ENUM(TutorialTypeEnumData, KV_ENUM_TutorialTypeEnumData)

#define KV_ENUM_OpenEventEnumData(X)                                                                         \
    X(None, 0, "")                                                                                           \
    X(GoToChapterScene, 1, "") X(GoToLobbyScene, 2, "") X(GoToUnitUpgradeScene, 3, "") X(AddAdCoin, 4, "")   \
        X(AddInfinityBarTicket, 5, "")
KV_ENUM(OpenEventEnumData, KV_ENUM_OpenEventEnumData)

#define KV_ENUM_CloseEventEnumData(X)                                                                        \
    X(None, 0, "")                                                                                           \
    X(GoToChapterScene, 1, "") X(GoToLobbyScene, 2, "") X(GoToUnitUpgradeScene, 3, "")                       \
        X(SpendAdCoinAndDeployAirborne, 4, "") X(AddInfinityBarTicket, 5, "")
KV_ENUM(CloseEventEnumData, KV_ENUM_CloseEventEnumData)

#define KV_ENUM_TutorialProcessEnumData(X) X(None, 0, "") X(Wait, 1, "") X(End, 2, "")
KV_ENUM(TutorialProcessEnumData, KV_ENUM_TutorialProcessEnumData)

#define KV_ENUM_FlowTypeEnumData(X)                                                                          \
    X(Lobby_ShowBattleStart, 0, "로비_노출_전투개시")                                                        \
    X(EnterBattleStart, 1, "전투개시진입")                                                                   \
    X(EnterStage1_1, 2, "스테이지1_1진입")                                                                   \
    X(Stage1_1Modal, 3, "스테이지1_1모달")                                                                   \
    X(EnterBattle, 4, "배틀진입")                                                                            \
    X(BattleGuideStart, 5, "배틀안내시작")                                                                   \
    X(CommanderSkillActivate, 6, "커맨더스킬발동")                                                           \
    X(ManaInfoModal, 7, "마나설명모달")                                                                      \
    X(CallShieldSoldier, 8, "방패병호출")                                                                    \
    X(ShieldSoldierAppear, 9, "방패병등장")                                                                  \
    X(FoodInfoModal, 10, "푸드설명모달")                                                                     \
    X(TrainingEndModal, 11, "훈련종료모달")                                                                  \
    X(VictoryAdCoinModal, 12, "승리후AD코인모달")                                                            \
    X(UseAdCoin, 13, "AD코인사용")                                                                           \
    X(End, 14, "종료")                                                                                       \
    X(Lobby_ShowUnitUpgrade, 15, "로비_노출_부대업그레이드")                                                 \
    X(EnterUnitUpgrade, 16, "부대업그레이드진입")                                                            \
    X(UnitInfoModal, 17, "부대설명모달")                                                                     \
    X(SelectInfantry, 18, "보병선택")                                                                        \
    X(UnlockInfantry, 19, "보병언락")                                                                        \
    X(InfantryUnlockConfirmModal, 20, "보병언락확인모달")                                                    \
    X(InfantryAttackItemSlot, 21, "보병공격력아이템슬롯")                                                    \
    X(ItemMixInfoModal, 22, "아이템합성설명모달")                                                            \
    X(ExitItemMix, 23, "아이템합성탈출")                                                                     \
    X(ExitUnitUpgrade, 24, "부대업그레이드탈출")                                                             \
    X(EnterStage1_2, 25, "스테이지1_2진입")                                                                  \
    X(Stage1_2Modal, 26, "스테이지1_2모달")                                                                  \
    X(AirborneCallInfoModal, 27, "공수부대호출설명모달")                                                     \
    X(CallAirborne, 28, "공수부대호출")                                                                      \
    X(HideBattleResultButtons, 29, "배틀승패모달버튼감춤")                                                   \
    X(Lobby_ShowCommanderUpgrade, 30, "로비_노출_사령관업그레이드")                                          \
    X(EnterCommanderUpgrade, 31, "사령관업그레이드진입")                                                     \
    X(TacticsUpgradeInfoModal, 32, "전술업그레이드설명모달")                                                 \
    X(SelectPopulationSlot, 33, "인구수증가슬롯선택")                                                        \
    X(UpgradeButton, 34, "업그레이드버튼")                                                                   \
    X(UpgradeDoneModal, 35, "업그레이드완료모달")                                                            \
    X(SkillSelectTab, 36, "스킬선택탭")                                                                      \
    X(SkillSelectInfoModal, 37, "스킬선택설명모달")                                                          \
    X(SelectSecondSlot, 38, "두번째슬롯선택")                                                                \
    X(SelectPrecisionShot, 39, "정밀사격선택")                                                               \
    X(ExitCommanderUpgrade, 40, "사령관업그레이드탈출")                                                      \
    X(GoldReward, 41, "골드보상")                                                                            \
    X(AllyMinionLv1ItemReward, 42, "아군미니언Lv1아이템보상")                                                \
    X(AdCoinReward, 43, "AD코인보상")                                                                        \
    X(AllyCommanderLv1ItemReward, 44, "아군커맨더Lv1아이템보상")                                             \
    X(RubyReward, 45, "루비보상")                                                                            \
    X(Reward2InterimResultModal, 46, "보상2개중간결과모달")                                                  \
    X(Reward4InterimResultModal, 47, "보상4개중간결과모달")
KV_ENUM(FlowTypeEnumData, KV_ENUM_FlowTypeEnumData)

#define KV_ENUM_SceneEnumData(X)                                                                             \
    X(Loading, 0, "")                                                                                        \
    X(SaveSlot, 1, "") X(Lobby, 2, "") X(Inventory, 3, "") X(CommanderUpgrade, 4, "")                        \
        X(AllyMinionUpgrade, 5, "") X(Chapter, 6, "") X(Battle, 7, "") X(SettingAchieve, 8, "")              \
            X(Shop, 9, "") X(FireFight, 10, "") X(FoodFight, 11, "")
KV_ENUM(SceneEnumData, KV_ENUM_SceneEnumData)

#define KV_ENUM_BGMKeyEnumData(X) X(BossBattle, 0, "") X(FirstOpening, 1, "") X(BossPunishment, 2, "")
KV_ENUM(BGMKeyEnumData, KV_ENUM_BGMKeyEnumData)

#define KV_ENUM_SFXCategoryEnumData(X)                                                                       \
    X(UICommon, 0, "")                                                                                       \
    X(Inventory, 1, "") X(CommanderUpgrade, 2, "") X(MinionUpgrade, 3, "") X(Shop, 4, "")                    \
        X(SettingsAchievements, 5, "") X(InGameAllyUnit, 6, "") X(InGameEnemyUnit, 7, "")                    \
            X(InGameBoss, 8, "") X(InGameCommander, 9, "") X(InGameCommon, 10, "")                           \
                X(MinigameFireFight, 11, "") X(MinigameFoodFight, 12, "") X(BossPunishment, 13, "")          \
                    X(Tutorial, 14, "") X(DailyMission, 15, "") X(AttendanceReward, 16, "")                  \
                        X(QuickButton, 17, "")
KV_ENUM(SFXCategoryEnumData, KV_ENUM_SFXCategoryEnumData)

#define KV_ENUM_SFXSaveFolderEnumData(X)                                                                     \
    X(None, 0, "")                                                                                           \
    X(ui_common, 1, "") X(ig_allyminion, 2, "") X(ig_enemyminion, 3, "") X(ig_boss, 4, "")                   \
        X(ig_commander, 5, "") X(ig_common, 6, "") X(ig_tutorial, 7, "") X(reward_daily, 8, "")              \
            X(app_update, 9, "") X(reward_attendance, 10, "") X(quick_btn, 11, "")
KV_ENUM(SFXSaveFolderEnumData, KV_ENUM_SFXSaveFolderEnumData)

#define KV_ENUM_LangCodeEnumData(X)                                                                          \
    X(KR, 0, "") X(EN, 1, "") X(FR, 2, "") X(DE, 3, "") X(IT, 4, "") X(ES, 5, "") X(PT, 6, "")
KV_ENUM(LangCodeEnumData, KV_ENUM_LangCodeEnumData)

#define KV_ENUM_SFXKeyEnumData(X)                                                                            \
    X(OK, 0, "")                                                                                             \
    X(CommanderSkillUpgradeFail, 1, "")                                                                      \
    X(CommanderSkillUpgradeSuccess, 2, "")                                                                   \
    X(AdCoin, 3, "")                                                                                         \
    X(Gold, 4, "")                                                                                           \
    X(Ruby, 5, "")                                                                                           \
    X(GambleMachineRun, 6, "")                                                                               \
    X(WarningError, 7, "")                                                                                   \
    X(SupplyBoxOpen, 8, "")                                                                                  \
    X(SupplyBoxOpening, 9, "")                                                                               \
    X(ItemMix, 10, "")                                                                                       \
    X(PopupClose, 11, "")                                                                                    \
    X(PopupOpen, 12, "")                                                                                     \
    X(UpgradeSuccess, 13, "")                                                                                \
    X(UnitActivate, 14, "")                                                                                  \
    X(UnitCall, 15, "")                                                                                      \
    X(EnemyAppearSiren, 16, "")                                                                              \
    X(WarningNoManaNoFood, 17, "")                                                                           \
    X(SubMissionAchieved, 18, "")                                                                            \
    X(MissionFail, 19, "")                                                                                   \
    X(MissionSuccess, 20, "")                                                                                \
    X(MissionSuccessSubMissionStar, 21, "")                                                                  \
    X(MissionSuccessBonusGambleLoop, 22, "")                                                                 \
    X(MissionSuccessBonusGambleTouch, 23, "")                                                                \
    X(BossBattleStart, 24, "")                                                                               \
    X(BossExecutionCutscene, 25, "")                                                                         \
    X(AngerSkillReady, 26, "")                                                                               \
    X(AllyGravestone, 27, "")                                                                                \
    X(EnemyGravestone, 28, "")                                                                               \
    X(FireFightGotHit, 29, "")                                                                               \
    X(FireFightMiss, 30, "")                                                                                 \
    X(FireFightPlayerFire, 31, "")                                                                           \
    X(FireFightAdCoinOn, 32, "")                                                                             \
    X(FireFightAdCoinOff, 33, "")                                                                            \
    X(CommanderSkillEquip, 34, "")                                                                           \
    X(ShieldSoldierHit, 35, "")                                                                              \
    X(IronShieldSoldierHit, 36, "")                                                                          \
    X(EliteShieldSoldierHeal, 37, "")                                                                        \
    X(InfantryRifleFire, 38, "")                                                                             \
    X(BalloonBomberInflate, 39, "")                                                                          \
    X(BalloonBomberPistolFire, 40, "")                                                                       \
    X(GrenadierLauncherFire, 41, "")                                                                         \
    X(MortarmanMortarFire, 42, "")                                                                           \
    X(AAMortarmanMortarFire, 43, "")                                                                         \
    X(AAMortarmanPistolFire, 44, "")                                                                         \
    X(MachineGunnerFire, 45, "")                                                                             \
    X(TankCatMainGunFire, 46, "")                                                                            \
    X(AAGunFire, 47, "")                                                                                     \
    X(AAGunGrenadeThrow, 48, "")                                                                             \
    X(AssaultGunMainGunFire, 49, "")                                                                         \
    X(PyroTankFlameFire, 50, "")                                                                             \
    X(PoisonTankPoisonFire, 51, "")                                                                          \
    X(FrozenTankIceFire, 52, "")                                                                             \
    X(ElectroShockFire, 53, "")                                                                              \
    X(MaximArmoredCarMGFire, 54, "")                                                                         \
    X(SonicArmoredCarWaveFire, 55, "")                                                                       \
    X(MedicHeal, 56, "")                                                                                     \
    X(TechOfficerDrop, 57, "")                                                                               \
    X(TechOfficerBatterySwap, 58, "")                                                                        \
    X(MechanicMetalClang, 59, "")                                                                            \
    X(RevolverTankCannonFire, 60, "")                                                                        \
    X(LugerSPGunCannonFire, 61, "")                                                                          \
    X(LugerSPGunPistolFire, 62, "")                                                                          \
    X(StenTankLightMG, 63, "")                                                                               \
    X(SteamTrooperIceRifle, 64, "")                                                                          \
    X(StormbringerMissileFire, 65, "")                                                                       \
    X(StormbringerMissileSaw, 66, "")                                                                        \
    X(CombatEngineerElectricHammer, 67, "")                                                                  \
    X(DreadnoughtCannon, 68, "")                                                                             \
    X(DestroyerHeavyMG, 69, "")                                                                              \
    X(IroncladCannon, 70, "")                                                                                \
    X(AirborneRifleFire, 71, "")                                                                             \
    X(ImperialInfantryRifle, 72, "")                                                                         \
    X(LandBikeCannon, 73, "")                                                                                \
    X(PyroFlamethrower, 74, "")                                                                              \
    X(AttackPlaneBombingOrStuka, 75, "")                                                                     \
    X(RocketShooterRocketFire, 76, "")                                                                       \
    X(ImperialGrenadierGrenadeThrow, 77, "")                                                                 \
    X(HanomagAntenna, 78, "")                                                                                \
    X(MachineGunTrikeMG, 79, "")                                                                             \
    X(MadScientistLaugh, 80, "")                                                                             \
    X(BalloonRaiderRifle, 81, "")                                                                            \
    X(ObserverFire, 82, "")                                                                                  \
    X(PsykerShock, 83, "")                                                                                   \
    X(ScoutMG, 84, "")                                                                                       \
    X(IronWalkerShellFire, 85, "")                                                                           \
    X(ArmoredTankShellFire, 86, "")                                                                          \
    X(BerserkerGrinder, 87, "")                                                                              \
    X(IronGuard, 88, "")                                                                                     \
    X(AngryBombExplode, 89, "")                                                                              \
    X(Tank1MG, 90, "")                                                                                       \
    X(HeavyDefenderMachine, 91, "")                                                                          \
    X(SturmtigerMortar, 92, "")                                                                              \
    X(Tank2MG, 93, "")                                                                                       \
    X(Tank3CannonFire, 94, "")                                                                               \
    X(Tank4CannonFire, 95, "")                                                                               \
    X(Tank5CannonFire, 96, "")                                                                               \
    X(Tank6CannonFire, 97, "")                                                                               \
    X(ItemTransporter, 98, "")                                                                               \
    X(UnitHalt, 99, "")                                                                                      \
    X(CapGun, 100, "")                                                                                       \
    X(Greatsword, 101, "")                                                                                   \
    X(PushKick, 102, "")                                                                                     \
    X(FlashGrenadeThrow, 103, "")                                                                            \
    X(FlashGrenadeBurst, 104, "")                                                                            \
    X(GritEndure, 105, "")                                                                                   \
    X(PoisonSlingThrow, 106, "")                                                                             \
    X(PoisonSlingBurst, 107, "")                                                                             \
    X(LightningBowFire, 108, "")                                                                             \
    X(LightningBowBurst, 109, "")                                                                            \
    X(PrecisionShot, 110, "")                                                                                \
    X(AssaultRifle, 111, "")                                                                                 \
    X(RocketBazookaFire, 112, "")                                                                            \
    X(MolotovThrow, 113, "")                                                                                 \
    X(MolotovBurst, 114, "")                                                                                 \
    X(ThunderHammer, 115, "")                                                                                \
    X(Flamethrower, 116, "")                                                                                 \
    X(AngerSkillGreatsword, 117, "")                                                                         \
    X(AngerSkillAutocannon, 118, "")                                                                         \
    X(AngerSkillSupportBarrage, 119, "")                                                                     \
    X(EhrhardtMGSpray, 120, "")                                                                              \
    X(PrimeCannonFire, 121, "")                                                                              \
    X(MultiLauncherCarFire, 122, "")                                                                         \
    X(DoubleBarrelAirshipMGFire, 123, "")                                                                    \
    X(DoubleBarrelAirshipBombFire, 124, "")                                                                  \
    X(DoraRailGun6ShotMGFire, 125, "")                                                                       \
    X(DoraRailGunMiniCannonWork, 126, "")                                                                    \
    X(DoraRailGunMiniCannonFire, 127, "")                                                                    \
    X(DoraRailGunBumperAttack, 128, "")                                                                      \
    X(FlyingSaucerBladeThrow, 129, "")                                                                       \
    X(FlyingSaucerSpinBlade, 130, "")                                                                        \
    X(FlyingBoatCannonFire, 131, "")                                                                         \
    X(FlyingBoatRocketFire, 132, "")                                                                         \
    X(SubmarineRocketFire, 133, "")                                                                          \
    X(SubmarineRocketTravel, 134, "")                                                                        \
    X(SubmarineCannonFire, 135, "")                                                                          \
    X(LandCruiserDotAttack, 136, "")                                                                         \
    X(LandCruiserSubGunRocketFire, 137, "")                                                                  \
    X(LandCruiserMainGunFire, 138, "")                                                                       \
    X(LandCruiserMGFire, 139, "")                                                                            \
    X(LimousineGrinder, 140, "")                                                                             \
    X(LimousineLaserFire, 141, "")                                                                           \
    X(LimousineCannonFire, 142, "")                                                                          \
    X(GrenadeBombExplode, 143, "")                                                                           \
    X(CutsceneFileHandover, 144, "")                                                                         \
    X(CutsceneFileUnfold, 145, "")                                                                           \
    X(CutsceneFinish, 146, "")                                                                               \
    X(CutsceneGunFire, 147, "")                                                                              \
    X(CutsceneScream, 148, "")                                                                               \
    X(CutsceneRocket, 149, "")                                                                               \
    X(CutsceneFlame, 150, "")                                                                                \
    X(CutscenePoison, 151, "")                                                                               \
    X(CutsceneFall, 152, "")                                                                                 \
    X(CutsceneZombieCannon, 153, "")                                                                         \
    X(CutsceneFreezeCannon, 154, "")                                                                         \
    X(CutsceneCakeBomb, 155, "")                                                                             \
    X(CutscenePoisonWine, 156, "")                                                                           \
    X(CutsceneBreath, 157, "")                                                                               \
    X(CutsceneRevive, 158, "")                                                                               \
    X(TutorialPinnedMessage, 159, "")                                                                        \
    X(GoArrow, 160, "")                                                                                      \
    X(TutorialRewardDingDong, 161, "")                                                                       \
    X(TutorialRewardDrum, 162, "")                                                                           \
    X(TutorialRewardFanfare, 163, "")                                                                        \
    X(TutorialRewardCoin, 164, "")                                                                           \
    X(TutorialRewardOfficerCheck, 165, "")                                                                   \
    X(TutorialRewardOfficerGet, 166, "")                                                                     \
    X(Tutorial21ItemOpen, 167, "")                                                                           \
    X(DailyMissionClear, 168, "")                                                                            \
    X(DailyMissionRestart, 169, "")                                                                          \
    X(DailyMissionRewardGet, 170, "")                                                                        \
    X(TypewriterTyping, 171, "")                                                                             \
    X(TypewriterStart, 172, "")                                                                              \
    X(TypewriterNewLine, 173, "")                                                                            \
    X(MinionTotalLevelUp, 174, "")                                                                           \
    X(MinionUpgradeInfoButton, 175, "")                                                                      \
    X(MinionUpgradeInfoBell, 176, "")                                                                        \
    X(AttendanceRewardItemGet, 177, "")                                                                      \
    X(QuickButtonOpen, 178, "")                                                                              \
    X(QuickButtonClose, 179, "")
KV_ENUM(SFXKeyEnumData, KV_ENUM_SFXKeyEnumData)

#define KV_ENUM_LangNameEnumData(X)                                                                          \
    X(Korean, 0, "")                                                                                         \
    X(English, 1, "") X(Français, 2, "") X(Deutsch, 3, "") X(Italiano, 4, "") X(Español, 5, "")              \
        X(Português, 6, "")
KV_ENUM(LangNameEnumData, KV_ENUM_LangNameEnumData)

#define KV_ENUM_MainBulletTypeEnumData(X)                                                                    \
    X(Melee, 0, "") X(Bullet, 1, "") X(Bomb, 2, "") X(Splash, 3, "") X(None, 4, "")
KV_ENUM(MainBulletTypeEnumData, KV_ENUM_MainBulletTypeEnumData)

#define KV_ENUM_MainWeaponTypeEnumData(X) X(Melee, 0, "") X(Bullet, 1, "") X(Bomb, 2, "") X(None, 3, "")
KV_ENUM(MainWeaponTypeEnumData, KV_ENUM_MainWeaponTypeEnumData)

#define KV_ENUM_SubBulletTypeEnumData(X) X(Melee, 0, "") X(Bullet, 1, "") X(Bomb, 2, "") X(None, 3, "")
KV_ENUM(SubBulletTypeEnumData, KV_ENUM_SubBulletTypeEnumData)

#define KV_ENUM_SubWeaponTypeEnumData(X) X(Melee, 0, "") X(Bullet, 1, "") X(Bomb, 2, "") X(None, 3, "")
KV_ENUM(SubWeaponTypeEnumData, KV_ENUM_SubWeaponTypeEnumData)

#define KV_ENUM_SettingEnumData(X) X(None, 0, "") X(DefaultVolume, 1, "")
KV_ENUM(SettingEnumData, KV_ENUM_SettingEnumData)

#define KV_ENUM_ShopDefaultKeyEnumData(X) X(InfinityBarRubyID, 0, "")
KV_ENUM(ShopDefaultKeyEnumData, KV_ENUM_ShopDefaultKeyEnumData)

#define KV_ENUM_ShopRankTypeEnumData(X) X(None, 0, "") X(Minion, 1, "") X(Commander, 2, "")
KV_ENUM(ShopRankTypeEnumData, KV_ENUM_ShopRankTypeEnumData)

#define KV_ENUM_UnitTypeEnumData(X) X(Normal, 0, "") X(Armored, 1, "") X(Air, 2, "")
KV_ENUM(UnitTypeEnumData, KV_ENUM_UnitTypeEnumData)

/// The artillery duel has no default values yet; its key enumeration is empty on purpose.
enum class FireFightDefaultKeyEnumData : std::int32_t {};
// Written out by hand because KV_ENUM stores its entries in an array sized by its initialiser, and
// an empty list would ask for an array of no elements, which standard C++ rejects. The
// specialisation is still needed: without a Members function the enum would not satisfy TableEnum,
// and generic code calling EnumName, EnumKey, ParseEnum or ToInt on it would not compile. Once the
// enum gains a member, a list with KV_ENUM can replace both the enum declaration and this
// specialisation; keeping either beside it would be a redefinition.
template <> struct EnumInfo<FireFightDefaultKeyEnumData> {
    // The braces build a span with a null pointer and length zero, so the loops in FindMember and
    // ParseEnum run no times and never read through it. FindMember therefore returns null for any
    // value, and EnumName gives the number as text, "0" for a zeroed key. ParseEnum returns no
    // value for empty text or for a word, yet still accepts a number: "3" becomes the value 3,
    // which the enum can hold because its underlying type is fixed as int32.
    static constexpr std::span<const EnumMember> Members() { return {}; }
};

// Saves key these dictionaries by the Korean member names.
template <> inline constexpr bool kKoreanKeys<TacticsTypeEnumData> = true;
// With the flag set, EnumKey(RewardDailyTypeEnumData::WatchAd) gives "광고시청"; an enum left at the
// default, such as DifficultyEnumData, gives "Hard" for its second member. The Korean strings of
// the flagged lists are thus part of the save format: after a respelling, ParseEnum finds no
// member for a key saved under the old text and returns no value. Clearing the flag changes the
// keys written, while ParseEnum goes on reading both spellings. A member added without a Korean
// name would be keyed by its English one. The specialisation must come before the first use of
// EnumKey with this enum.
template <> inline constexpr bool kKoreanKeys<RewardDailyTypeEnumData> = true;

} // namespace data
// clang-format on
