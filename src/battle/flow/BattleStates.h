#pragma once
/// The states every battle part shares: the fight's own state and clock state, and the state of
/// the commander and of each unit on the field.

namespace battle {

/// The commander's and each unit's state; unit animators mirror it in "battleState".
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

/// Which screen the fight shows; the result modals follow it.
enum class FightState {
    InBattle = 0,
    Paused = 1,
    Victory = 2,
    EmptyHandedVictory = 3,
    Defeat = 4,
    AdPause = 5
};

/// The battle clock. End is final: no new spawns and no new commands after it.
enum class ClockState { None = 0, Running = 1, Paused = 2, End = 3, Waiting = 4 };

} // namespace battle
