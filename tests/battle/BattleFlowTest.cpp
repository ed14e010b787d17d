/*
 * Drives BattleFlow one step at a time and AngerSkill one gain at a time, without a scene. The
 * flow tests set the public fields to the wanted moment of a battle, call Step, mostly through
 * Frame, and read both the fields and the returned flags. Pauses are often made by writing the
 * fight state directly, so it is Step that has to notice the change and hold the clock. The anger
 * tests fill global tables first, and those stay filled afterwards.
 */
#include "battle/flow/AngerSkill.h"
#include "battle/flow/BattleFlow.h"
#include "engine/core/Error.h"
#include "data/GlobalState.h"

#include <gtest/gtest.h>

using battle::BattleFlow;
using battle::ClockState;
using battle::FightState;

namespace {
BattleFlow::StepOutput Frame(BattleFlow& f, float dt = 0.1f) {
    // Inputs not set here keep their defaults; a test that needs another one, such as the boss
    // cinematic, builds its own StepInput.
    BattleFlow::StepInput in;
    in.deltaTime = dt;
    in.commanderMaxMp = 50;
    in.commanderIncreaseMp = 5;
    return f.Step(in);
}
} // namespace

TEST(BattleFlow, PauseAndResumeRestoreTheHeldClock) {
    struct Case {
        ClockState before;
        FightState pauseWith;
    };
    for (Case c : {Case{ClockState::None, FightState::Paused}, Case{ClockState::Waiting, FightState::Paused},
                   Case{ClockState::Running, FightState::AdPause}}) {
        BattleFlow f;
        f.timeout = 600;
        f.battleTimeState = c.before;
        f.currentBattleState = c.pauseWith;
        // This step sees the paused fight and puts the clock on hold; the second one, back in
        // battle, must restore the held state. A clock that was None or Waiting must not come back
        // as Running.
        Frame(f);
        EXPECT_EQ(f.battleTimeState, ClockState::Paused);
        f.currentBattleState = FightState::InBattle;
        Frame(f);
        EXPECT_EQ(f.battleTimeState, c.before) << static_cast<int>(c.before);
    }
}

TEST(BattleFlow, BackKeyTogglesThePauseAndWaitsOutAnAdvert) {
    struct Case {
        FightState before;
        bool advertIdle;
        FightState after;
    };
    // The advert flag matters only in AdPause. The finished fights are given an idle advert, so it
    // is the result itself that makes the key do nothing.
    for (Case c : {Case{FightState::InBattle, false, FightState::Paused},
                   Case{FightState::Paused, false, FightState::InBattle},
                   Case{FightState::AdPause, true, FightState::InBattle},
                   Case{FightState::AdPause, false, FightState::AdPause},
                   Case{FightState::Victory, true, FightState::Victory},
                   Case{FightState::EmptyHandedVictory, true, FightState::EmptyHandedVictory},
                   Case{FightState::Defeat, true, FightState::Defeat}}) {
        BattleFlow f;
        f.currentBattleState = c.before;
        f.BackKey(c.advertIdle);
        EXPECT_EQ(f.currentBattleState, c.after) << static_cast<int>(c.before) << " idle " << c.advertIdle;
    }
}

TEST(BattleFlow, BriefingClockStaysStillThroughAPause) {
    BattleFlow f;
    f.timeout = 600;
    // Twenty frames of 0.1 s are about two seconds, which would show in battleTime if the clock
    // ran.
    for (int i = 0; i < 20; ++i)
        Frame(f);
    EXPECT_EQ(f.battleTimeState, ClockState::None);
    EXPECT_EQ(f.battleTime, 0);
    EXPECT_EQ(f.currentFP, 0); // frozen
    f.Pause();
    Frame(f);
    f.currentBattleState = FightState::InBattle;
    // If the pause brought the clock back as Running, these frames would add about two seconds.
    for (int i = 0; i < 20; ++i)
        Frame(f);
    EXPECT_EQ(f.battleTime, 0);
}

TEST(BattleFlow, EndIsNeverOverwritten) {
    BattleFlow f;
    f.timeout = 600;
    f.battleTimeState = ClockState::End;
    EXPECT_FALSE(f.Pause());
    f.currentBattleState = FightState::AdPause; // a stray pause after the end
    auto out = Frame(f);
    EXPECT_EQ(f.battleTimeState, ClockState::End);
    // The end is announced by one step only: this one reports it, and the next returns false
    // although the clock still stands at End.
    EXPECT_TRUE(out.endReached);
    EXPECT_TRUE(f.isSkipUpdate);
    f.currentBattleState = FightState::InBattle;
    out = Frame(f);
    EXPECT_FALSE(out.endReached);
    EXPECT_EQ(f.battleTimeState, ClockState::End);
}

TEST(BattleFlow, VictoryAndDefeatEndTheClock) {
    // Either result stops a running clock in a single step, and only the matching flag is raised.
    for (FightState s : {FightState::Victory, FightState::Defeat}) {
        BattleFlow f;
        f.timeout = 600;
        f.battleTimeState = ClockState::Running;
        f.currentBattleState = s;
        auto out = Frame(f);
        EXPECT_EQ(f.battleTimeState, ClockState::End);
        EXPECT_EQ(out.victory, s == FightState::Victory);
        EXPECT_EQ(out.defeat, s == FightState::Defeat);
        EXPECT_TRUE(out.endReached);
    }
}

TEST(BattleFlow, ExactTimeOutEndsThatFrameWithoutRefreshingTheClock) {
    BattleFlow f;
    f.timeout = 2;
    f.battleTimeState = ClockState::Running;
    f.battleTime = 1.5f;
    f.prevBattleTime = 1.5f;
    // 1.5 + 0.5 is exactly 2 in floating point, so the clock lands on the limit itself and shows
    // that reaching it is enough.
    auto out = Frame(f, 0.5f);
    EXPECT_TRUE(out.timedOut);
    EXPECT_FALSE(out.clockShown);
    // The fallback agrees that an exact time-out is a loss.
    EXPECT_EQ(f.EndFallback(50, true), FightState::Defeat);
}

TEST(BattleFlow, BossCinematicHoldsTheClockButNotTheTimeOutTest) {
    BattleFlow f;
    f.timeout = 1;
    f.battleTimeState = ClockState::Running;
    // The clock already stands at its limit. The 0.5 s step must leave it at 1 because of the
    // cinematic, yet still report the time-out.
    f.battleTime = 1;
    BattleFlow::StepInput in;
    in.deltaTime = 0.5f;
    in.bossCinematicPlaying = true;
    auto out = f.Step(in);
    EXPECT_EQ(f.battleTime, 1);
    EXPECT_TRUE(out.timedOut);
}

TEST(BattleFlow, FoodStepsOncePerSecondAndAFrameAndStopsAtItsCap) {
    BattleFlow f;
    f.timeout = 600;
    // A new flow starts frozen, as the briefing test shows by its food staying at 0.
    f.isFreeze = false;
    f.battleTimeState = ClockState::Running;
    f.increaseFP = 3;
    f.maxFP = 10;
    std::vector<float> seen;
    for (int i = 0; i < 60; ++i)
        if (Frame(f, 0.25f).fpShown) seen.push_back(f.currentFP);
    // A step needs more than 1 s and the timer restarts at 0: every fifth frame of 0.25 s.
    ASSERT_GE(seen.size(), 5u);
    // The values run 3, 6, 9 and then 12 cut to 10. Steps are still reported at the cap, so 60
    // frames at one step per five give the 12 entries expected below.
    EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 5), (std::vector<float>{3, 6, 9, 10, 10}));
    EXPECT_EQ(seen.size(), 12u);
    // 50 is the commanderMaxMp that Frame passes in.
    EXPECT_LE(f.currentMP, 50);
}

TEST(BattleFlow, FallbackFillsOnlyAMissingResult) {
    struct Case {
        FightState current;
        float hp, time;
        bool item;
        std::optional<FightState> want;
    };
    // The order of the tests shows in the rows: no health loses even with the item, and 601 s
    // against a limit of 600 loses even with health left. The item then separates a full victory
    // from an empty-handed one, and a fight that already has a result gets nullopt.
    const Case cases[] = {
        {FightState::InBattle, 0, 10, true, FightState::Defeat},
        {FightState::InBattle, 10, 601, true, FightState::Defeat},
        {FightState::InBattle, 10, 10, true, FightState::Victory},
        {FightState::InBattle, 10, 10, false, FightState::EmptyHandedVictory},
        {FightState::Victory, 0, 10, false, std::nullopt},
        {FightState::Defeat, 10, 10, true, std::nullopt},
        {FightState::EmptyHandedVictory, 10, 10, true, std::nullopt},
    };
    for (const Case& c : cases) {
        BattleFlow f;
        f.timeout = 600;
        f.currentBattleState = c.current;
        f.battleTime = c.time;
        EXPECT_EQ(f.EndFallback(c.hp, c.item), c.want);
    }
}

namespace {
void AngerTables() {
    using namespace data;
    // Stat rows 0..2 point at tactics rows 0..2; the tactics are anger levels 1, 2 and 3.
    GlobalState::unitCommanderStat_TacticsDatas = std::vector<UnitCommanderStat_TacticsData>{
        {0, 1, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0}, {2, 1, 2, 0, 0, 0}};
    std::vector<UnitCommanderTacticsData> tactics(3);
    for (int i = 0; i < 3; ++i) {
        tactics[i].ID = i;
        // Unlock ids start at 10, so they cannot be confused with the row indices 0 to 2.
        tactics[i].UnLockID = 10 + i;
        tactics[i].AngerSkillLv = i + 1;
    }
    GlobalState::unitCommanderTacticsDatas = tactics;
}
} // namespace

TEST(AngerSkill, GaugeRisesByLevelsAndStopsAtTheHighestUnlocked) {
    AngerTables();
    battle::AngerSkill anger;
    anger.commanderAngerMax = 300;
    int ready = 0;
    anger.onReady = [&] { ++ready; };
    // Level 1 is open at level 1, level 2 at tactic level 2, level 3 is still at level 1: locked.
    anger.LoadAngerStats({{0, 1}, {1, 2}, {2, 1}});
    // The maximum of 300 is shared among three anger levels.
    EXPECT_EQ(anger.maxAngerGagePerLv, 100);
    struct Step {
        int add, anger, lv, ready;
    };
    // The first gain reaches 150, which is level 1. The second would make 250 but stops at 200,
    // the top of level 2, because level 3 is locked. The third changes nothing in the gauge, yet
    // onReady fires again, so it is not limited to level changes.
    for (Step s : {Step{150, 150, 1, 1}, Step{100, 200, 2, 2}, Step{100, 200, 2, 3}}) {
        anger.AddAngerGage(s.add);
        EXPECT_EQ(anger.currentAnger, s.anger);
        EXPECT_EQ(anger.currentAngerLv, s.lv);
        EXPECT_EQ(ready, s.ready);
    }
    // Anger level 2 belongs to tactic 1, whose UnLockID is 10 + 1.
    EXPECT_EQ(anger.TacticsRowOfLevel(2), 11);
    anger.ClearAngerGage();
    EXPECT_EQ(anger.currentAnger, 0);
}

TEST(AngerSkill, NoAngerTacticKeepsTheGaugeEmpty) {
    AngerTables();
    battle::AngerSkill anger;
    anger.commanderAngerMax = 300;
    // With no tactics the highest open level is 0, so the cap is 0 and the whole gain of 250 is
    // dropped.
    anger.LoadAngerStats({});
    anger.AddAngerGage(250);
    EXPECT_EQ(anger.currentAnger, 0);
    EXPECT_EQ(anger.currentAngerLv, 0);
}
