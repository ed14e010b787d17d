#pragma once
/// BattleFlow: the rules of the fight's two state machines, its clock and the food and mana
/// regeneration, free of any scene so that they can be stepped and checked on their own.
/// BattleManager carries these fields for every other battle part to read.

#include "battle/flow/BattleStates.h"

#include <optional>

namespace battle {

class BattleFlow {
public:
    using BattleState = FightState;
    using BattleTimeState = ClockState;

    bool isSandBoxMode = false;
    BattleState currentBattleState = BattleState::InBattle;
    BattleState prevBattleState = BattleState::InBattle;
    bool isFreeze = true;
    BattleTimeState battleTimeState = BattleTimeState::None;
    float battleTime = 0;
    float prevBattleTime = 0;
    float currentFP = 0;
    float increaseFP = 0;
    float maxFP = 0;
    float FPAddCycle = 1;
    float FPTimer = 0;
    float currentMP = 0;
    float MPAddCycle = 1;
    float MPTimer = 0;
    bool isSkipUpdate = false;
    bool isFood = false;
    /// The stage's time-out in seconds.
    float timeout = 0;

    /// What the scene must supply to one frame step.
    struct StepInput {
        float deltaTime = 0;
        bool bossCinematicPlaying = false;
        float commanderMaxMp = 0;
        float commanderIncreaseMp = 0;
    };
    /// What one frame step asks the scene to do.
    struct StepOutput {
        bool victory = false;    // the clock just ended on a win
        bool defeat = false;     // the clock just ended on a loss
        bool endReached = false; // the step met End for the first time: the end of the battle runs
        bool timedOut = false;   // the commander must time out
        bool clockShown = false; // the clock display needs the new time
        bool mpShown = false;
        bool fpShown = false;
    };

    StepOutput Step(const StepInput& in);

    /// The pause button: false (nothing happens) once the clock has ended.
    bool Pause();

    /// The back key (the caller has already let a running tutorial phase swallow it): the fight
    /// and its pause alternate, and the advert pause gives way only when no advert is on screen
    /// (`advertIdle`: the advert service exists and shows none). Any other state stays.
    void BackKey(bool advertIdle);

    /// The end-of-battle fallback: the result state to set, or none when a result is already set.
    std::optional<BattleState> EndFallback(float commanderHp, bool anyRewardItem) const;

private:
    void FollowBattleState(StepOutput& out);
    void Regenerate(const StepInput& in, StepOutput& out);

    BattleTimeState clockBeforePause = BattleTimeState::None;
};

} // namespace battle
