#pragma once
/// BattleState: the state of the commander and of every unit on the field. Each unit's animator
/// integer "battleState" mirrors it.

namespace battle {

enum class BattleState {
    Walk = 0,
    Attack = 1,
    Idle = 2,
    Stun = 3,
    Die = 4,
    WalkBack = 5,
    Timeout = 6,
    Victory = 7
};

} // namespace battle
