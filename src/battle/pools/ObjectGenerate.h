#pragma once
/// ObjectGenerate: the battle's object factory. It hands out pooled copies by template name,
/// spawns ally and enemy units into their lanes with a depth counter per unit, and runs the enemy
/// schedule: waves, required enemies and transporters.

#include "battle/pools/ObjectPool.h"
#include "data/Rows.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace battle {

class BattleManager;

class ObjectGenerate : public engine::Component {
public:
    static void Describe(engine::Type<ObjectGenerate>& type);

    static inline engine::Ref<ObjectGenerate> instance;

    struct TransporterGenTimeInfo {
        float time = 0;
        bool isGen = false;
    };

    std::map<int, int> allyForwardDict;
    std::map<int, int> enemyForwardDict;
    bool isSandBoxMode = false;
    int enemyTransporterUnitId = -1;
    std::vector<int> enemyTransporterStatIds;
    std::optional<std::vector<TransporterGenTimeInfo>> transporterGenTimeInfoList;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetSavedSlotUnit();
    void SetTransporterUnit();
    engine::Object* OnAllyMinionGen(int selectedID);
    void OnEnemyMinionGen(int num, bool isIndex);
    void SetForward(engine::Object& obj, engine::Vec3 position);

    engine::Object* GetProjectileGen(const std::string& minionName, bool isMain);
    engine::Object* GetRipGen(bool isAlly, const std::string& prfName);
    engine::Object* GetFloatDmgGen();
    engine::Object* GetSplashGen();
    engine::Object* GetEbaseParticle(const std::string& name);
    engine::Object* GetBossProjectileGen(const std::string& projName);
    engine::Object* GenBulletHit(engine::Vec3 pos);
    engine::Vec3 CalcBulletHit(engine::Vec3 targetPos, engine::Object& projectile);
    engine::Object* OnAngerBulletGen(const std::string& name, int angerLv);
    /// The root of a free drop object of the HUD's reward bar, or none while all are busy.
    engine::Object* GetRewardItemDrop();

    engine::Routine CoEnemyMinionGen();
    void GenEnemyRequired();
    engine::Routine CoEnemyRequiredGen(int idx, float genTime);
    void GenEnemyTransporter(int transporterCnt, int maxTransporterCnt);
    engine::Routine CoEnemyTransporterGen(int index);
    void SetTransporterFillAmount(int idx, float fillAmount);

    /// The airborne unit's row ("min_ally_airb").
    static std::optional<data::UnitAllyMinionData> AirborneRow();

    /// The pool key of a unit's shot, written into `key`.
    static void ProjectileKey(const std::string& minionName, bool isMain, std::string& key);

private:
    std::string shotKey_; // reused: a key is put together at every shot
    BattleManager& Battle() const;
    void SoundAlarm();
    bool Ended() const;
};

} // namespace battle
