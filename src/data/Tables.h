#pragma once
/// The list of design tables in load order: sheet name (the file's base name), the list on
/// GlobalState and the row type. The importer, the checker and GlobalState all walk this list.

#define KV_TABLES(X)                                                                                         \
    X(GameSettingAdMobAppID, gameSettingAdMobAppIDDatas, GameSettingAdMobAppIDData)                          \
    X(GameSettingAdMobUnitID, gameSettingAdMobUnitIDDatas, GameSettingAdMobUnitIDData)                       \
    X(AchievementAchievement, achievementAchievementDatas, AchievementAchievementData)                       \
    X(FireFightStorage, fireFightStorageDatas, FireFightStorageData)                                         \
    X(FireFightInfo, fireFightInfoDatas, FireFightInfoData)                                                  \
    X(FireFightDefaultValue, fireFightDefaultValueDatas, FireFightDefaultValueData)                          \
    X(FoodFightFoodFight, foodFightDatas, FoodFightFoodFightData)                                            \
    X(ItemPub, itemPubDatas, ItemPubData)                                                                    \
    X(ItemItemInfo, itemItemInfoDatas, ItemItemInfoData)                                                     \
    X(ItemComFd, itemComFdDatas, ItemComFdData)                                                              \
    X(ItemComSk, itemComSkDatas, ItemComSkData)                                                              \
    X(ItemComTo, itemComToDatas, ItemComToData)                                                              \
    X(ItemMinFd, itemMinFdDatas, ItemMinFdData)                                                              \
    X(ItemMinTo, itemMinToDatas, ItemMinToData)                                                              \
    X(ItemDefaultValue, itemDefaultValue, ItemDefaultValueData)                                              \
    X(LocalizationChapter, localizationChapterDatas, LocalizationChapterData)                                \
    X(LocalizationDescription, localizationDescriptionDatas, LocalizationDescriptionData)                    \
    X(LocalizationGuideMessage, localizationGuideMessageDatas, LocalizationGuideMessageData)                 \
    X(LocalizationGUIText, localizationGUITextDatas, LocalizationGUITextData)                                \
    X(LocalizationItem, localizationItemDatas, LocalizationItemData)                                         \
    X(LocalizationOperation, localizationOperationDatas, LocalizationOperationData)                          \
    X(LocalizationStore, localizationStoreDatas, LocalizationStoreData)                                      \
    X(LocalizationSubmission, localizationSubmissionDatas, LocalizationSubmissionData)                       \
    X(LocalizationType, localizationTypeDatas, LocalizationTypeData)                                         \
    X(LocalizationUnit, localizationUnitDatas, LocalizationUnitData)                                         \
    X(LocalizationLabel, localizationLabelDatas, LocalizationLabelData)                                      \
    X(LocalizationDevErrorMessage, localizationDevErrorMessageDatas, LocalizationDevErrorMessageData)        \
    X(LocalizationTimedMessage, localizationTimedMessageDatas, LocalizationTimedMessageData)                 \
    X(LocalizationDailyMisson, localizationDailyMissonDatas, LocalizationDailyMissonData)                    \
    X(SoundSceneBGM, SoundSceneBGMDatas, SoundSceneBGMData)                                                  \
    X(SoundBGM, soundBGMDatas, SoundBGMData)                                                                 \
    X(SoundEffect, soundEffectDatas, SoundEffectData)                                                        \
    X(SoundCutSceneAnimEvt, soundCutSceneAnimEvtDatas, SoundCutSceneAnimEvtData)                             \
    X(SoundDefaultValue, SoundDefaultValueDatas, SoundDefaultValueData)                                      \
    X(StageStage, stageStageDatas, StageStageData)                                                           \
    X(StageChapter, stageChapterDatas, StageChapterData)                                                     \
    X(StageSubMission, stageSubMissionDatas, StageSubMissionData)                                            \
    X(StageDefaultValue, stageDefaultValueDatas, StageDefaultValueData)                                      \
    X(StoreRuby, storeRubyDatas, StoreRubyData)                                                              \
    X(StoreADCoin, storeADCoinDatas, StoreADCoinData)                                                        \
    X(StoreGold, storeGoldDatas, StoreGoldData)                                                              \
    X(StoreCurrency, storeCurrencyDatas, StoreCurrencyData)                                                  \
    X(StoreDefaultValue, storeDefaultValueData, StoreDefaultValueData)                                       \
    X(UnitArmorType, unitArmorTypeDatas, UnitArmorTypeData)                                                  \
    X(UnitTargetType, unitTargetTypeDatas, UnitTargetTypeData)                                               \
    X(UnitProjectile, unitProjectileDatas, UnitProjectileData)                                               \
    X(UnitTrajectory, unitTrajectoryDatas, UnitTrajectoryData)                                               \
    X(UnitDebuff, unitDebuffDatas, UnitDebuffData)                                                           \
    X(UnitExtraSkill, unitExtraSkillDatas, UnitExtraSkillData)                                               \
    X(UnitGenRow, unitGenRowDatas, UnitGenRowData)                                                           \
    X(UnitBoss, unitBossDatas, UnitBossData)                                                                 \
    X(UnitBossPhase, unitBossPhaseDatas, UnitBossPhaseData)                                                  \
    X(UnitBossSkill, unitBossSkillDatas, UnitBossSkillData)                                                  \
    X(UnitBossStat, unitBossStatDatas, UnitBossStatData)                                                     \
    X(UnitCommander, unitCommanderDatas, UnitCommanderData)                                                  \
    X(UnitCommanderSkill, unitCommanderSkillDatas, UnitCommanderSkillData)                                   \
    X(UnitCommanderStat_Skill_Attack, unitCommanderStat_Skill_AttackDatas,                                   \
      UnitCommanderStat_Skill_AttackData)                                                                    \
    X(UnitCommanderStat_Skill_Train, unitCommanderStat_Skill_TrainDatas, UnitCommanderStat_Skill_TrainData)  \
    X(UnitCommanderTactics, unitCommanderTacticsDatas, UnitCommanderTacticsData)                             \
    X(UnitCommanderStat_Tactics, unitCommanderStat_TacticsDatas, UnitCommanderStat_TacticsData)              \
    X(UnitEnemyMinion, unitEnemyMinionDatas, UnitEnemyMinionData)                                            \
    X(UnitEnemyMinionStat, unitEnemyMinionStatDatas, UnitEnemyMinionStatData)                                \
    X(UnitAllyMinion, unitAllyMinionsDatas, UnitAllyMinionData)                                              \
    X(UnitAllyMinionStat_ATT, unitAllyMinionStat_ATTDatas, UnitAllyMinionStat_ATTData)                       \
    X(UnitAllyMinionStat_HP, unitAllyMinionStat_HPDatas, UnitAllyMinionStat_HPData)                          \
    X(UnitAllyMinion_UnLocks, unitAllyMinion_UnLocksDatas, UnitAllyMinion_UnLocksData)                       \
    X(UnitHandSignal, unitHandSignalsDatas, UnitHandSignalData)                                              \
    X(UnitDefaultValue, unitDefaultValueDatas, UnitDefaultValueData)                                         \
    X(TutorialInfo, tutorialInfoData, TutorialInfoData)                                                      \
    X(TutorialFlow, tutorialFlowData, TutorialFlowData)                                                      \
    X(TutorialDefaultValue, tutorialDefaultValueData, TutorialDefaultValueData)                              \
    X(PolicyContract, policyContractData, PolicyContractData)                                                \
    X(RewardsTutorial, rewardsTutorialData, RewardsTutorialData)                                             \
    X(RewardsDaily, rewardsDailyData, RewardsDailyData)                                                      \
    X(RewardsDefaultValue, rewardsDefaultValueData, RewardsDefaultValueData)                                 \
    X(RewardsAttendance, rewardsAttendanceData, RewardsAttendanceData)
