/*
 * Turns a battle state into the virtual call that enters it, so one dispatch serves each kind of
 * minion; EnterState neither stores the state nor checks whether the unit is already in it.
 */
#include "units/minions/IUnitState.h"

#include "engine/core/Log.h"

namespace units {

namespace {
void LogOther(BattleState state) {
    engine::LogDebug("ETC state: {}", static_cast<int>(state));
}
} // namespace

void IUnitState::OnStun() {
    LogOther(BattleState::Stun);
}

void IUnitState::EnterState(BattleState state) {
    switch (state) {
    case BattleState::Walk:
        OnWalk();
        break;
    case BattleState::Attack:
        OnAttack();
        break;
    case BattleState::Idle:
        OnIdle();
        break;
    case BattleState::Stun:
        OnStun();
        break;
    case BattleState::Die:
        OnDie();
        break;
    default:
        LogOther(state);
        break;
    }
}

} // namespace units
