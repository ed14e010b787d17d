/*
 * Picks an ally to heal and hands the aim to the sibling battle component, whose FixedUpdate calls
 * the search and whose cool timer paces it. The heal kind comes from the object's name at Start.
 */
#include "units/minions/AllyMinionMedicBattleManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "units/common/BattleLink.h"
#include "units/common/UnitCommon.h"
#include "units/minions/AllyMinionBattleManager.h"

namespace units {

void AllyMinionMedicBattleManager::Start() {
    const std::string& name = object().Name();
    if (name.find("_1") != std::string::npos) thisIsMe = ThisIsMe::Medic;
    // Tested second, so it wins if a name holds both fragments.
    if (name.find("_3") != std::string::npos) thisIsMe = ThisIsMe::Mechanic;
}

void AllyMinionMedicBattleManager::OnMedicalSearch() {
    AllyMinionBattleManager* me = ambm.Get();
    if (!me) return;
    // Still cooling: aim and state stay untouched. Zero counts as ready.
    if (0 < me->attCoolTimer && me->attCoolTimer < me->minionData.AttCoolTime) return;
    engine::Object* commander = Battle().Commander();
    float x = me->transform().Position().x;
    for (engine::Object* c : Battle().Tagged("allyGround")) {
        if (!c || !c->ActiveInHierarchy() || (commander && c->Name() == commander->Name())) continue;
        auto* ally = c->Get<AllyMinionBattleManager>();
        if (!ally || ally == me) continue;
        float dist = c->transform.Position().x - x;
        if (dist < me->minionData.MainProjSightMin || dist > me->minionData.MainProjSightMax) {
            // Does not end the scan; a later ally in the window still turns this Walk into an
            // attack.
            me->ChangeBattleState(BattleState::Walk);
            continue;
        }
        engine::LogInfo("[아군ID {}] 메인 공격 가시거리에 걸림", me->unitId);
        // The first fitting ally in list order is taken, not the nearest or weakest.
        if (!rules::HealFits(ArmourRow(ally->minionData.ArmorTypeID).Type, thisIsMe)) continue;
        me->AimAndAttack(ally->hitPoint.Get(), me->minionData.MainProjSightMax,
                         me->minionData.MainTrajectoryID, IUnitState::ProjType::Main);
        return;
    }
    me->ChangeBattleState(BattleState::Walk);
}

} // namespace units
