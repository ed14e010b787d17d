#pragma once
/// BattleManager: the battle scene's centre. It reads the stage and the save slot, runs the
/// fight's state and clock (BattleFlow), regenerates food and mana, keeps the anger gauge, the
/// counters, the pools, lanes and field markers, and ends the battle when the commander's end
/// clip fails to. Every battle part reaches it through `instance`.

#include "battle/flow/AngerSkill.h"
#include "battle/flow/BattleFlow.h"
#include "battle/flow/BattleSlot.h"
#include "battle/flow/UnitsBattleLink.h"
#include "battle/pools/ObjectPool.h"
#include "battle/rewards/RewardTable.h"
#include "data/Rows.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace battle {

class BattleItemSlotManager;

class BattleManager : public engine::Component, public BattleFlow {
public:
    static void Describe(engine::Type<BattleManager>& type);

    static inline engine::Ref<BattleManager> instance;

    /// The field's markers, read by their world positions.
    struct DestroyZone {
        engine::Ref<engine::Object> Left, Right, Top, Bottom, Forbidden, SearchPoint, Ground, EndArrowGo;
    };
    /// One lane's local height and depth.
    struct GenPosYZ {
        float y = 0;
        float z = 0;
    };
    using RewardItem = RewardTable::RewardItem;

    int stageId = -1;
    int airbourneUnitId = -1;
    bool isDownOperation = false;
    AngerSkill angerSkill;
    int currentAllyMinionCount = 0;
    int calledAllyMinionCount = 0;
    int alivedAllyMinionCount = 0;
    int enemyTransporterCount = 0;
    int maxEnemyTransporterCount = 0;
    int calledAirborneCount = 0;
    bool isHandSignal = false;
    std::optional<data::StageStageData> stageData;
    std::vector<std::function<void()>> projectileHide;
    bool isProjectileHide = false;
    BattleSlot slot;

    // Pools and lanes.
    ObjectPool::Dict allyDict, enemyDict, bulletDict, commBulletDict, ripDict, floatDmgDict, splashDict,
        particleDict, bulletHitDict;
    int poolCnt = 20;
    int enemyTransporterUnitId = -1;
    std::vector<engine::Ref<engine::Object>> sfxEConvoy;
    engine::Ref<engine::Object> bulletPoolBox, commanderBulletPoolBox, allyPoolBox, enemyPoolBox;
    engine::Ref<engine::Object> airbourneGenPos;
    std::map<data::GenRowEnumData, engine::Ref<engine::Object>> zoneAllyDict, zoneEnemyDict;
    std::map<data::GenRowEnumData, GenPosYZ> allyGenPosY, enemyGenPosY;
    /// Tombstone templates: the ally one, then one per enemy's dying template.
    std::vector<std::string> ripItems{"MinionRipInf"};
    engine::Ref<engine::Object> ripPoolBox, floatDmgPoolBox, splashPoolBox, particlePoolBox, bulletHitPoolBox;
    std::string floatDmgPrfName = "FloatDmg";
    std::string splashPrfName = "Splash";
    std::string ebaseParticleName = "newEbase2Part";
    std::vector<std::string> bulletHitNames{"bulletHit01", "bulletHit02"};
    DestroyZone destroyZone;

    // Enemy schedule and rewards.
    std::vector<int> onlyEnemyMinionDefaultIDs;
    std::vector<int> releaseEnemyMinionDefaultIDs;
    std::vector<RewardItem> rewardItemList;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnBattleStartFunc();
    void BattleStart();
    void OnPauseBtn();
    void SetFPGage();
    void SetMPGage(float maxMp);
    void OnSetGenAllyMinionCnt(int minionCnt);
    void OnAddAngerSkill(int gage) { angerSkill.AddAngerGage(gage); }
    void ReplayBgm();
    void OnVictory();
    void OnDefeat();
    void SetProjectileHide(engine::Object& obj);
    void ProjectileAllHide();
    engine::Routine CoEndGame();
    void LoadAngerStats();

    bool SetUnitPos();
    engine::Routine SetPool();
    void CreatePool(const std::string& name, engine::Object* parent, ObjectPool::Dict& dict,
                    std::function<void(engine::Object&)> onCopy = {});
    void CreateTransporterPool(const std::string& name, engine::Object* parent, ObjectPool::Dict& dict);
    void CreateAllyMinion();
    void CreateEnemyMinion();
    void CreateCommanderSkill();
    void SetEnemyMinionDefaultIDsProcess();
    void SetStageItemInfo();

    /// The HUD's reward slots (those carrying a convoy timer), left to right.
    std::vector<BattleItemSlotManager*> HudItemSlots() const;
    bool AnyRewardItem() const;
    float StatOf(data::TacticsTypeEnumData type) const { return slot.TacticStat(type); }

    void PlaySfx(data::SFXKeyEnumData key);
    bool BossCinematicPlaying() const;
    /// The stage row the battle was set up with; asking before the set-up is a fault.
    const data::StageStageData& Stage() const;

private:
    engine::Object* Marker(std::string_view name) const;
    UnitsBattleLink unitsLink;
    void ShowFP();
    void ShowMP();
    void RunEnd();
};

} // namespace battle
