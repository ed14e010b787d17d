/*
 * Holds the officer's phase in two fields: battleState is the phase asked for, prevBattleState the
 * one last entered, and LateUpdate runs the entry when they differ. The entry methods are also
 * registered as operations and set both fields themselves, so either route enters a phase once.
 * OnEnable and OnDisable bracket a life, and the deployed flag ties the return of the headcount to
 * a finished Init.
 */
#pragma once
/// TechnicalOfficerManager: the deployable officer who drops in beside the commander, fires one
/// heal shot at him and walks back off the left edge, freeing his population. Enemies can hit him
/// on the way; medics or mechanics can heal him by his armour. His clips drive the phases.

#include "data/Rows.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/common/BodyPose.h"
#include "units/common/UnitCommon.h"
#include "units/minions/AllyMinionBattleManager.h"

namespace units {

class TechnicalOfficerManager : public engine::Component {
public:
    // Inside the class this hides units::BattleState, the minions' enum with states such as Walk
    // and Attack, so the two must not be mixed.
    enum class BattleState { Die = 0, Heal = 1, Swoop = 2, BackWalk = 3 };

    static void Describe(engine::Type<TechnicalOfficerManager>& type) {
        type.Field("unitId", &TechnicalOfficerManager::unitId);
        type.Field("currentHP", &TechnicalOfficerManager::currentHP);
        type.Field("battleState", &TechnicalOfficerManager::battleState);
        type.Child("hitPoint", &TechnicalOfficerManager::hitPoint, "hit_point");
        type.Child("bulletPosition", &TechnicalOfficerManager::bulletPosition, "bullet_position");
        type.Child("HPBar", &TechnicalOfficerManager::HPBar, "HPBarAlly");
        type.Operation("OnSwoop", &TechnicalOfficerManager::OnSwoop);
        type.Operation("OnHeal", &TechnicalOfficerManager::OnHeal);
        type.Operation("OnBackWalk", &TechnicalOfficerManager::OnBackWalk);
        type.Operation("OnDie", &TechnicalOfficerManager::OnDie);
        type.Operation("PlayBatteryTakeOutSound", &TechnicalOfficerManager::PlayBatteryTakeOutSound);
        type.Operation("InitBodyPart", &TechnicalOfficerManager::InitBodyPart);
    }

    BattleState battleState = BattleState::Swoop;
    // Starts equal to battleState, so LateUpdate enters nothing until a new phase is asked for.
    BattleState prevBattleState = BattleState::Swoop;
    int unitId = 0;
    engine::Ref<engine::Object> hitPoint, bulletPosition, HPBar;
    data::UnitAllyMinionData minionData;
    data::UnitAllyMinionStat_ATTData minionAttData;
    data::UnitAllyMinionStat_HPData minionHpData;
    bool isSandBoxMode = false;
    // Both are filled from the HP row at each Init, so a reused officer starts at full health.
    float currentHP = 0, maxHP = 0;
    engine::Ref<engine::Animator> anim;
    bool isBossFunc = false;
    AllyMinionBattleManager::ProjectileInfo mainProjectile;
    BodyPose pose;

    void Awake() override;
    void Start() override;
    void OnEnable() override { Init(); }
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override { SetCollision(contact.other); }

    void Init();
    void OnSwoop();
    void OnHeal();
    void OnBackWalk();
    void OnDie();
    void PlayBatteryTakeOutSound();
    void InitBodyPart();
    void SetCollision(engine::Object* other);

private:
    engine::Routine CoBackWalk();
    void FireHeal();
    AnimParams animParams;
    // True from the end of Init to the next OnDisable, the span in which he has a headcount to
    // give back.
    bool deployed = false;
};

} // namespace units
