#pragma once
/// EnemyMinionTransporterBattleManager: the loot wagon's second component. It rolls left for the
/// stage's time, turns back and escapes to the right; every hit stops it a moment, a stun for
/// the stun's length. Killing it drops a reward into the HUD (the unit's death check does that).

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/minions/IUnitState.h"

namespace units {

class EnemyMinionBattleManager;

class EnemyMinionTransporterBattleManager : public engine::Component {
public:
    static void Describe(engine::Type<EnemyMinionTransporterBattleManager>& type) {
        type.Field("sfxSoundGO", &EnemyMinionTransporterBattleManager::sfxSoundGO);
    }

    engine::Ref<EnemyMinionBattleManager> embm;
    float goBackSec = 0;
    bool hasHit = false;
    float stopByHitSec = 1;
    bool isStun = false;
    float stunHitSec = 0;
    int direction = -1;
    float goBackTimer = 0, afterHitTimer = 0;
    BattleState battleState = BattleState::Walk;
    engine::Ref<engine::Object> sfxSoundGO;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void ReportHit();
    void ReportStun(float seconds);
    void Init(EnemyMinionBattleManager* unit);
    void DropItem() {}

private:
    void Move();
};

} // namespace units
