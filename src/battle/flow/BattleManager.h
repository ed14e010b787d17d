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

    // What the battle knows of itself. Unless a line says otherwise, only the battle writes a
    // field here; the other parts read it.

    /// The stage being fought, read from the save slot on waking.
    int stageId = -1;
    /// The airborne company's unit, from the slot's commander, or -1.
    int airbourneUnitId = -1;
    /// True once the briefing has dropped and the fight may start (the drill waits on it).
    bool isDownOperation = false;
    /// The anger gauge; the commander adds to it for each kill.
    AngerSkill angerSkill;
    /// Allies on the field now, in headcount; written by the HUD's `SetPeopleCnt`, the one
    /// place that checks it against the cap.
    int currentAllyMinionCount = 0;
    /// Allies deployed in this battle in all, in headcount (the daily missions count it).
    int calledAllyMinionCount = 0;
    /// Deployed units alive now, one a unit whatever its headcount; written by the HUD beside
    /// `currentAllyMinionCount`.
    int alivedAllyMinionCount = 0;
    /// Enemy transporters still to come or on the field; the units' link takes one off as each
    /// is broken.
    int enemyTransporterCount = 0;
    /// How many transporters the stage could send (the HUD's reward slots).
    int maxEnemyTransporterCount = 0;
    /// Airborne calls made in this battle; written by `AirborneManager` on each call.
    int calledAirborneCount = 0;
    /// True while the commander gives a hand signal; written by `PlayerManager`.
    bool isHandSignal = false;
    /// The stage's row, once the battle is set up (see `Stage()`).
    std::optional<data::StageStageData> stageData;
    /// What hides each shot on the field; shots join through `SetProjectileHide`.
    std::vector<std::function<void()>> projectileHide;
    /// True while shots are hidden; the boss's cut scenes set it back when they end.
    bool isProjectileHide = false;
    /// The save slot's line-up, tactics and skills, as read on waking.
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

    // Enemy schedule and rewards, built at set-up.
    /// Every enemy stat id the stage may send, once each (the factory pools them).
    std::vector<int> onlyEnemyMinionDefaultIDs;
    /// The factory's draw list: each stat id repeated by its weight.
    std::vector<int> releaseEnemyMinionDefaultIDs;
    /// The stage's reward items and their chances; the HUD draws a slot's item from it.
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
