#include "drive/Campaign.h"

#include "battle/flow/BattleManager.h"
#include "campaign/map/ChapterManager.h"
#include "data/GlobalState.h"
#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <vector>

namespace drive {

namespace {

using Planned = Campaign::Planned;
using data::DifficultyEnumData;

constexpr int kNormalChapters = 10; // Hard's chapters are counted on after Normal's

// The battle stages of the first `chapters` chapters, Normal's then Hard's, in the order the map
// opens them.
std::vector<Planned> BattleStages(int chapters) {
    std::vector<Planned> stages;
    if (!data::GlobalState::stageStageDatas) return stages;
    for (auto& row : *data::GlobalState::stageStageDatas) {
        const bool hard = row.Difficulty == DifficultyEnumData::Hard;
        if (row.StageType == data::StageTypeEnumData::Battle &&
            row.Chapter + (hard ? kNormalChapters : 0) <= chapters)
            stages.push_back({row.ID, row.Difficulty, row.Chapter, row.StageNum});
    }
    std::sort(stages.begin(), stages.end(), [](const Planned& a, const Planned& b) {
        return std::tie(a.difficulty, a.chapter, a.num) < std::tie(b.difficulty, b.chapter, b.num);
    });
    return stages;
}

bool InScene(const char* name) {
    return engine::World::Get().ActiveScene().Name() == name;
}

battle::FightState BattleState() {
    auto* bm = battle::BattleManager::instance.Get();
    return bm ? bm->currentBattleState : battle::FightState::InBattle;
}

float BattleTime() {
    auto* bm = battle::BattleManager::instance.Get();
    return bm ? bm->battleTime : 0.f;
}

long long Gold() {
    auto& slot = data::GlobalState::savedSlot;
    return slot ? static_cast<long long>(slot->Inventory()->wallet.GoldCnt()) : 0;
}

save::Stage& Records() {
    return *data::GlobalState::savedSlot->Stage();
}

int StarsOf(const Planned& stage) {
    auto info = Records().GetStageInfo(stage.id);
    return info && info->isCleared ? info->starCnt : 0;
}

bool Cleared(const Planned& stage) {
    auto info = Records().GetStageInfo(stage.id);
    return info && info->isCleared;
}

// Stars the chapter of `stage` still lacks before the next chapter opens.
int StarsShort(const Planned& stage) {
    auto row = save::Stage::GetChapterData(stage.difficulty, stage.chapter);
    if (!row) return 0;
    return std::max(0, row->StarCnt - Records().GetStars(stage.difficulty, stage.chapter));
}

void OnStopSignal(int) {
    Driver::Stop();
}

} // namespace

std::string Campaign::Planned::Name() const {
    return fmt::format("{}{}-{}", difficulty == DifficultyEnumData::Hard ? "hard " : "", chapter, num);
}

std::string Campaign::ToMap() {
    if (InScene("Chapter")) return {};
    std::string problem;
    for (int i = 0; i < 6 && !InScene("Chapter"); ++i) {
        // The lobby greets a new day with the attendance calendar: its gold is taken, as anyone would.
        if (Driver::FindShown("popAttenReward/AttendanceCalendar/base/frame/body/btnGet")) {
            driver_.Do("tap popAttenReward/AttendanceCalendar/base/frame/body/btnGet");
            if (driver_.Do("until shown OpenPop/box").empty()) {
                driver_.Do("wait 0.6");
                driver_.Do("tap OpenPop/box/frame/body/bottom/btnOk");
            }
            driver_.Do("wait 1.5");
            if (Driver::FindShown("popAttenReward/AttendanceCalendar/base/frame/btnClose"))
                driver_.Do("tap popAttenReward/AttendanceCalendar/base/frame/btnClose");
            driver_.Do("wait 0.5");
            continue;
        }
        problem = driver_.Do("tap btn06");
        driver_.Do("wait 0.5");
    }
    if (!InScene("Chapter") && !problem.empty()) return problem;
    if (auto failed = driver_.Do("until scene Chapter"); !failed.empty()) return failed;
    return driver_.Do("wait 1.5");
}

std::string Campaign::ShowChapter(const Planned& stage) {
    // The map opens on the chapter of the next battle; the level buttons switch between Normal
    // and Hard, and the arrows page to any other chapter.
    const int chapter = stage.chapter;
    for (int i = 0; i < 25; ++i) {
        auto* map = campaign::ChapterManager::instance.Get();
        if (!map) return "no chapter map";
        if (map->currDifficulty != stage.difficulty) {
            driver_.Do(stage.difficulty == DifficultyEnumData::Hard ? "tap selectLevel/btnHard"
                                                                    : "tap selectLevel/btnNormal");
        } else if (map->currChapter == chapter) {
            return {};
        } else if (auto problem =
                       driver_.Do(map->currChapter < chapter ? "tap baseMenu/btnNex" : "tap baseMenu/btnPre");
                   !problem.empty()) {
            return fmt::format("paging to {}: {}", stage.Name(), problem);
        }
        driver_.Do("wait 0.4");
    }
    return fmt::format("the map did not page to the chapter of {}", stage.Name());
}

std::string Campaign::Enter(const Planned& stage) {
    // Home after a battle: what it brought is spent before the next one.
    if (style_ == Style::Sensible && battles_ > 0 && InScene("Lobby"))
        if (auto problem = headquarters_.Visit(stage.id); !problem.empty()) return problem;
    if (auto problem = ToMap(); !problem.empty()) return problem;
    if (auto problem = ShowChapter(stage); !problem.empty()) return problem;
    if (auto problem = driver_.Do(fmt::format("tap inGame{:02d}", stage.num)); !problem.empty())
        return problem;
    driver_.Do("wait 0.5");
    // A raided stage asks who answers the raid: the player marches out himself, spending nothing.
    if (Driver::FindShown("BattleSword/frame/bands/bandC/btnEmployC")) {
        driver_.Do("tap BattleSword/frame/bands/bandC/btnEmployC");
    } else {
        for (auto* line : {"until shown BattleInfo", "wait 0.5", "tap BattleInfo/frame/btnOK", "wait 0.5"})
            if (auto problem = driver_.Do(line); !problem.empty()) return problem;
    }
    // Full stores only warn; the battle goes ahead.
    if (Driver::FindShown("itemCheck/frame/btnOK")) driver_.Do("tap itemCheck/frame/btnOK");
    if (auto problem = driver_.Do("until scene Battle"); !problem.empty()) return problem;
    return driver_.Do("wait 1");
}

std::string Campaign::FightIdle() {
    // The player starts the fight and then sends nobody: only the commander stands his ground.
    if (auto problem = driver_.Do("until shown btnStart"); !problem.empty()) return problem;
    if (auto problem = driver_.Do("tap btnStart"); !problem.empty()) return problem;
    for (int i = 0; i < 200; ++i) {
        auto state = BattleState();
        if (state == battle::FightState::Victory || state == battle::FightState::EmptyHandedVictory ||
            state == battle::FightState::Defeat)
            return {};
        driver_.Do("wait 5");
    }
    return "the idle battle had no result";
}

std::string Campaign::Fight(const Planned& stage, bool& won) {
    won = false;
    if (!InScene("Battle"))
        if (auto problem = Enter(stage); !problem.empty()) return problem;
    const auto begun = std::chrono::steady_clock::now();
    auto problem = style_ == Style::Idle ? FightIdle() : driver_.Do("autoplay");
    fightingWall_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    if (!problem.empty()) return problem;
    auto state = BattleState();
    won = state == battle::FightState::Victory || state == battle::FightState::EmptyHandedVictory;
    if (won)
        for (auto [unit, times] : driver_.lastDeployed)
            deployedInWins_[unit] += times;
    ++battles_;
    battleSeconds_ += BattleTime();
    return {};
}

void Campaign::TakePresents(const char* until) {
    // Items a won stage gives away come in a box of their own before its result, and after a
    // boss the box comes only once his fall has played; the note on items sold at the holding
    // cap, or boxes that did not fit, is read and closed too.
    for (int i = 0; i < 80 && !Driver::FindShown(until); ++i) {
        if (Driver::FindShown("ResultIngameWinPresent/ButtonOK/btn")) {
            driver_.Do("tap ResultIngameWinPresent/ButtonOK/btn");
            driver_.Do("wait 1");
        } else if (Driver::FindShown("itemCheckResult/frame/btnOK")) {
            driver_.Do("tap itemCheckResult/frame/btnOK");
            driver_.Do("wait 0.5");
        } else {
            driver_.Do("wait 0.5");
        }
    }
}

std::string Campaign::LeaveResult(bool won) {
    if (style_ == Style::Idle) {
        // Straight into the same stage again, as the defeat screen offers.
        for (auto* line : {"until shown ResultIngameDefeat/BtnReBattle", "wait 0.5",
                           "tap ResultIngameDefeat/BtnReBattle", "wait 1.5", "until scene Battle", "wait 1"})
            if (auto problem = driver_.Do(line); !problem.empty()) return problem;
        return {};
    }
    const bool home = style_ == Style::Sensible || !won;
    auto hq = won ? "ResultIngameWin/BtnHQ/btn" : "ResultIngameDefeat/BtnHQ/btn";
    TakePresents(home ? hq : "ResultIngameWin/BtnMap/btn");
    if (home) {
        // Home between battles to spend what was won, then out to the map again.
        // The spending waits until the next battle is chosen: its enemies decide who deploys.
        for (const auto& line : {fmt::format("until shown {}", hq), fmt::format("tap {}", hq),
                                 std::string("until scene Lobby"), std::string("wait 1.5")})
            if (auto problem = driver_.Do(line); !problem.empty()) return problem;
        return {};
    }
    for (auto* line : {"until shown ResultIngameWin/BtnMap/btn", "tap ResultIngameWin/BtnMap/btn",
                       "until scene Chapter", "wait 1.5"})
        if (auto problem = driver_.Do(line); !problem.empty()) return problem;
    return {};
}

const Planned* Campaign::StarHunt(const Planned& of) {
    const Planned* best = nullptr;
    for (auto& stage : stages_)
        if (stage.SameChapter(of) && Cleared(stage) && StarsOf(stage) < 3 &&
            (!best || hunted_[stage.id] < hunted_[best->id]))
            best = &stage;
    return best;
}

const Planned* Campaign::Fallback(const Planned& stuckAt, const char*& why) {
    // First the stage likeliest to drop what the next upgrades wait for, as its stage dialog
    // tells; then stars; else the latest cleared stage, which pays best.
    const auto wanted = Headquarters::Wanted();
    const Planned* latest = nullptr;
    const Planned* drops = nullptr;
    int best = 0;
    for (auto& stage : stages_) {
        if (&stage == &stuckAt) break; // only stages the map has opened before
        // A stage that beat the player when he last came back to it is left for now.
        if (!Cleared(stage) || replayLost_.count(stage.id)) continue;
        latest = &stage;
        int chance = 0;
        for (auto& entry :
             data::RowAt(data::GlobalState::stageStageDatas, stage.id, "StageStage").RewardItems) {
            int item = -1, percent = 0;
            if (std::sscanf(entry.c_str(), "%d/%d", &item, &percent) == 2 && wanted.count(item))
                chance += percent;
        }
        if (chance >= best && chance > 0) {
            best = chance;
            drops = &stage;
        }
    }
    why = "for its drops";
    if (drops) return drops;
    why = "for stars";
    if (auto* hunt = StarHunt(stuckAt)) return hunt;
    if (auto* before = ChapterBefore(static_cast<size_t>(&stuckAt - stages_.data())))
        if (auto* hunt = StarHunt(*before)) return hunt;
    why = "for gold";
    return latest;
}

const Planned* Campaign::ChapterBefore(size_t index) const {
    for (size_t i = index; i-- > 0;)
        if (!stages_[i].SameChapter(stages_[index])) return &stages_[i];
    return nullptr;
}

void Campaign::Report(int cleared) const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    std::fputs(headquarters_.Bought().c_str(), stdout);
    // Whether every group earns its place: each unit's deployments in won battles, by deploy slot.
    std::map<int, std::string> groups;
    for (auto [unit, times] : deployedInWins_) {
        const auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, unit, "UnitAllyMinion");
        const int group = row.OriginID >= 0 ? row.OriginID : unit;
        groups[group] += fmt::format("{}{}x{}", groups[group].empty() ? "" : " ", unit, times);
    }
    std::string line;
    for (const auto& [group, units] : groups)
        line += fmt::format(" [{}]", units);
    std::printf("deployed in wins:%s\n", line.c_str());
    std::printf("played %d battles (%d of them replays, %d won) in %.0f s, %.1f s a battle (%.0f s of it "
                "fighting), %.0f s of battle time\n",
                battles_, replays_, replaysWon_, wall, battles_ ? wall / battles_ : 0.0, fightingWall_,
                battleSeconds_);
    std::printf("cleared %d of %zu stages in %d battles\n", cleared, stages_.size(), battles_);
    std::fflush(stdout);
}

std::string Campaign::Replay(const Planned& stage, const char* why) {
    bool won = false;
    driver_.autoplayForStars = true;
    std::string problem = Fight(stage, won);
    if (problem.empty()) problem = LeaveResult(won);
    if (!problem.empty()) return fmt::format("replaying {} {}: {}", stage.Name(), why, problem);
    ++replays_;
    replaysWon_ += won ? 1 : 0;
    if (won)
        replayLost_.erase(stage.id);
    else
        replayLost_.insert(stage.id);
    std::printf("  replayed %s %s: %s, %d stars, %lld gold\n", stage.Name().c_str(), why,
                won ? "won" : "lost", StarsOf(stage), Gold());
    return {};
}

std::string Campaign::PlayStage(size_t index, Progress& progress) {
    const Planned& stage = stages_[index];
    // A chapter opens only on the stars of the one before: those are won first.
    const Planned* gate = style_ != Style::Idle && (index == 0 || !stage.SameChapter(stages_[index - 1]))
                              ? ChapterBefore(index)
                              : nullptr;
    int hunts = 0;
    while (!progress.won && progress.tries < kTriesPerStage) {
        if (gate && StarsShort(*gate) > 0) {
            const Planned* hunt = StarHunt(*gate);
            if (!hunt || hunts >= kStarHunts) {
                progress.gate = gate;
                return {};
            }
            ++hunts;
            ++hunted_[hunt->id];
            if (auto problem = Replay(*hunt, "for stars"); !problem.empty()) return problem;
            continue;
        }
        // A stage lost again and again is fought to be won, side goals or not.
        driver_.autoplayForStars = progress.tries < kStuckAfter;
        if (auto problem = Fight(stage, progress.won); !problem.empty())
            return fmt::format("stage {}: {}", stage.Name(), problem);
        ++progress.tries;
        if (!progress.won && progress.tries == kTriesPerStage && style_ == Style::Idle) {
            // Given up: back home through the defeat screen's headquarters button.
            driver_.Do("tap ResultIngameDefeat/BtnHQ/btn");
            driver_.Do("wait 2");
            return {};
        }
        if (auto problem = LeaveResult(progress.won); !problem.empty())
            return fmt::format("stage {}, leaving the result: {}", stage.Name(), problem);
        // Stuck: an earlier stage is won again for its stars, or for its gold and items.
        if (!progress.won && style_ == Style::Sensible && progress.tries >= kStuckAfter &&
            progress.tries < kTriesPerStage)
            if (const char* why = ""; auto* earlier = Fallback(stage, why)) {
                if (StarsOf(*earlier) < 3) ++hunted_[earlier->id];
                if (auto problem = Replay(*earlier, why); !problem.empty()) return problem;
            }
    }
    return {};
}

void Campaign::PrintStage(const Progress& progress, bool stopped) const {
    const Planned& stage = *progress.stage;
    std::string held;
    if (progress.gate)
        held = fmt::format(", held at the star gate of {} ({} short)", progress.gate->Name(),
                           StarsShort(*progress.gate));
    std::printf("stage %s: %s%s, %d tries, %.0f s, %d stars, %lld gold, %d of %d replays won%s\n",
                stage.Name().c_str(), progress.won ? "cleared" : "not cleared", stopped ? ", stopped" : "",
                progress.tries, battleSeconds_ - progress.secondsBefore, StarsOf(stage), Gold(),
                replaysWon_ - progress.wonBefore, replays_ - progress.replaysBefore, held.c_str());
    std::fflush(stdout);
}

int Campaign::Run() {
    started_ = std::chrono::steady_clock::now();
    // A kill ends the run between two frames, with the lines so far.
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    int cleared = 0;
    Progress progress;
    // A failed step ends the run. When it failed because the run is being stopped, the stage
    // under way gets its line first.
    auto end = [&](const std::string& problem) {
        if (Driver::Stopping()) {
            if (progress.stage) PrintStage(progress, true);
            Report(cleared + (progress.won ? 1 : 0));
            return 128 + SIGTERM;
        }
        std::fprintf(stderr, "campaign: %s\n", problem.c_str());
        Report(cleared);
        return 1;
    };
    if (auto problem = driver_.Do("given recruit"); !problem.empty()) return end("a new slot: " + problem);
    stages_ = BattleStages(chapters_);
    for (size_t index = 0; index < stages_.size(); ++index) {
        progress = {&stages_[index], 0, false, nullptr, battleSeconds_, replays_, replaysWon_};
        if (auto problem = PlayStage(index, progress); !problem.empty()) return end(problem);
        PrintStage(progress, false);
        if (!progress.won) break; // the next stage stays shut on the map
        ++cleared;
    }
    progress = {};
    Report(cleared);
    return 0;
}

} // namespace drive
