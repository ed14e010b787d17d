/*
 * Steps the fight by one frame and reports what the scene must do. Callers change
 * currentBattleState, and the next Step compares it with the previous state, moves the clock to
 * match, advances the time and then regenerates mana and food. Reaching End sets isSkipUpdate, so
 * later steps return an empty output.
 */
#include "battle/flow/BattleFlow.h"

#include <algorithm>
#include <cmath>

namespace battle {

BattleFlow::StepOutput BattleFlow::Step(const StepInput& in) {
    StepOutput out;
    if (isSkipUpdate) return out;
    // The state change comes first, so a step that meets Victory or Defeat sets its flag and
    // endReached together.
    FollowBattleState(out);
    if (battleTimeState == BattleTimeState::End) {
        isSkipUpdate = true;
        out.endReached = true;
    } else if (battleTimeState == BattleTimeState::Running) {
        if (!in.bossCinematicPlaying) battleTime += in.deltaTime;
        // The time is not clamped and the state is not changed here, so timedOut repeats on later
        // running steps until something ends or pauses the fight.
        if (battleTime >= timeout) {
            out.timedOut = true;
        } else if (std::trunc(battleTime) != std::trunc(prevBattleTime)) {
            // The display is refreshed once per whole second: going from 3.98 to 4.01 changes the
            // truncated value, going from 4.01 to 4.03 does not.
            out.clockShown = true;
            prevBattleTime = battleTime;
        }
    }
    if (isSandBoxMode) return out;
    Regenerate(in, out);
    return out;
}

void BattleFlow::FollowBattleState(StepOutput& out) {
    if (currentBattleState == prevBattleState) return;
    prevBattleState = currentBattleState;
    // End is final, and a pause must not start a clock that was not running: a pause during the
    // briefing or a cinematic comes back to that same held clock.
    const bool ended = battleTimeState == BattleTimeState::End;
    switch (currentBattleState) {
    case BattleState::InBattle:
        if (!ended && battleTimeState == BattleTimeState::Paused) battleTimeState = clockBeforePause;
        break;
    case BattleState::Paused:
    case BattleState::AdPause:
        // Moving between Paused and AdPause must not save the clock again, or Paused itself would
        // be stored and the fight could not resume.
        if (!ended && battleTimeState != BattleTimeState::Paused) {
            clockBeforePause = battleTimeState;
            battleTimeState = BattleTimeState::Paused;
        }
        break;
    case BattleState::Victory:
        battleTimeState = BattleTimeState::End;
        out.victory = true;
        break;
    case BattleState::Defeat:
        battleTimeState = BattleTimeState::End;
        out.defeat = true;
        break;
    case BattleState::EmptyHandedVictory:
        break;
    }
}

void BattleFlow::Regenerate(const StepInput& in, StepOutput& out) {
    // Frozen timers stand still but keep their value. The comparisons below are strict, so a timer
    // exactly at its cycle waits for the next step.
    if (!isFreeze) {
        FPTimer += in.deltaTime;
        MPTimer += in.deltaTime;
    }
    // The timers restart at 0 rather than keep the overshoot.
    if (MPTimer > MPAddCycle) {
        MPTimer = 0;
        currentMP = std::min(in.commanderMaxMp, currentMP + in.commanderIncreaseMp);
        out.mpShown = true;
    }
    if (!isFood && FPTimer > FPAddCycle) {
        FPTimer = 0;
        currentFP = std::min(maxFP, currentFP + increaseFP);
        out.fpShown = true;
    }
}

bool BattleFlow::Pause() {
    if (battleTimeState == BattleTimeState::End) return false;
    // Only the request is stored here; the clock stops when the next Step follows it.
    currentBattleState = BattleState::Paused;
    return true;
}

void BattleFlow::BackKey(bool advertIdle) {
    switch (currentBattleState) {
    case BattleState::InBattle:
        currentBattleState = BattleState::Paused;
        break;
    case BattleState::Paused:
        currentBattleState = BattleState::InBattle;
        break;
    case BattleState::AdPause:
        if (advertIdle) currentBattleState = BattleState::InBattle;
        break;
    default:
        break;
    }
}

std::optional<BattleFlow::BattleState> BattleFlow::EndFallback(float commanderHp, bool anyRewardItem) const {
    if (currentBattleState == BattleState::Victory || currentBattleState == BattleState::EmptyHandedVictory ||
        currentBattleState == BattleState::Defeat)
        return std::nullopt;
    // An exact time-out counts as one, as it does on the clock.
    if (commanderHp <= 0 || battleTime >= timeout) return BattleState::Defeat;
    return anyRewardItem ? BattleState::Victory : BattleState::EmptyHandedVictory;
}

} // namespace battle
