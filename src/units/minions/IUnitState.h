#pragma once
/// IUnitState: the life of a minion, ally or enemy, in the order the battle calls it.

#include "battle/flow/BattleStates.h"

namespace units {

/// A unit's states are the commander's: animators of both read the same numbers.
using battle::BattleState;

class IUnitState {
public:
    /// Which of an ally's two shots an attack fires; enemies have one.
    enum class ProjType { None = 0, Main = 1, Sub = 2 };

    virtual ~IUnitState() = default;
    virtual void OnIdle() = 0;
    virtual void OnAttack() = 0;
    virtual void OnDie() = 0;
    virtual void OnWalk() = 0;
    /// A new life; runs each time the pooled unit is shown.
    virtual void Init() = 0;
    /// Only enemies can be stunned; for the others the state is merely logged.
    virtual void OnStun();

protected:
    /// Runs the entry of a state; the states no minion enters are logged and ignored.
    void EnterState(BattleState state);
};

} // namespace units
