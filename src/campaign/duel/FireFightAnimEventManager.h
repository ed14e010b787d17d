#pragma once
/// FireFightAnimEventManager: sits on each animated object of the duel (the enemy's turn board,
/// both enemy shells, the commander's damage figure) and turns their clip events into the rules'
/// calls, so the clips decide when the enemy fires, when a shell lands and when the turn returns.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace campaign::duel {

class FireFightAnimEventManager : public engine::Component {
public:
    static void Describe(engine::Type<FireFightAnimEventManager>& type) {
        type.Field("isHit", &FireFightAnimEventManager::isHit);
        type.Operation("InActive", &FireFightAnimEventManager::InActive);
        type.Operation("OnAttackEnemy", &FireFightAnimEventManager::OnAttackEnemy);
        type.Operation("OnAttackCommander", &FireFightAnimEventManager::OnAttackCommander);
        type.Operation("ActiveCommanderDmg", &FireFightAnimEventManager::ActiveCommanderDmg);
        type.Operation("ResetCommanderDmg", &FireFightAnimEventManager::ResetCommanderDmg);
    }

    bool isHit = false;

    void InActive();
    void OnAttackEnemy();
    void OnAttackCommander();
    void ActiveCommanderDmg();
    void ResetCommanderDmg();
};

} // namespace campaign::duel
