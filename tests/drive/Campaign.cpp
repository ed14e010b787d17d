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
#include <cstdio>
#include <fmt/format.h>
#include <vector>

namespace drive {

namespace {

using Planned = Campaign::Planned;
using data::DifficultyEnumData;

// The battle stages of Normal from its first chapter on, in the order the map opens them.
std::vector<Planned> BattleStages(int chapters) {
    std::vector<Planned> stages;
    if (!data::GlobalState::stageStageDatas) return stages;
    for (auto& row : *data::GlobalState::stageStageDatas)
        if (row.Difficulty == DifficultyEnumData::Normal &&
            row.StageType == data::StageTypeEnumData::Battle && row.Chapter <= chapters)
            stages.push_back({row.ID, row.Chapter, row.StageNum});
    std::sort(stages.begin(), stages.end(), [](const Planned& a, const Planned& b) {
        return std::tie(a.chapter, a.num) < std::tie(b.chapter, b.num);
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

// Stars a chapter still lacks before the next chapter opens.
int StarsShort(int chapter) {
    auto row = save::Stage::GetChapterData(DifficultyEnumData::Normal, chapter);
    if (!row) return 0;
    return std::max(0, row->StarCnt - Records().GetStars(DifficultyEnumData::Normal, chapter));
}

} // namespace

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

std::string Campaign::ShowChapter(int chapter) {
    // The map opens on the chapter of the next battle; the arrows page to any other.
    for (int i = 0; i < 25; ++i) {
        auto* map = campaign::ChapterManager::instance.Get();
        if (!map) return "no chapter map";
        if (map->currDifficulty != DifficultyEnumData::Normal) {
            driver_.Do("tap selectLevel/btnNormal");
        } else if (map->currChapter == chapter) {
            return {};
        } else if (auto problem =
                       driver_.Do(map->currChapter < chapter ? "tap baseMenu/btnNex" : "tap baseMenu/btnPre");
                   !problem.empty()) {
            return fmt::format("paging to chapter {}: {}", chapter, problem);
        }
        driver_.Do("wait 0.4");
    }
    return fmt::format("the map did not page to chapter {}", chapter);
}

std::string Campaign::Enter(const Planned& stage) {
    if (auto problem = ToMap(); !problem.empty()) return problem;
    if (auto problem = ShowChapter(stage.chapter); !problem.empty()) return problem;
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
    ++battles_;
    battleSeconds_ += BattleTime();
    return {};
}

void Campaign::TakePresents() {
    // Items a won stage gives away come in a box of their own before its result.
    for (int i = 0; i < 5 && Driver::FindShown("ResultIngameWinPresent/ButtonOK/btn"); ++i) {
        driver_.Do("tap ResultIngameWinPresent/ButtonOK/btn");
        driver_.Do("wait 1");
    }
    // The note on items sold at the holding cap, or boxes that did not fit, is read and closed.
    if (Driver::FindShown("itemCheckResult/frame/btnOK")) {
        driver_.Do("tap itemCheckResult/frame/btnOK");
        driver_.Do("wait 0.5");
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
    driver_.Do("wait 3");
    TakePresents();
    if (style_ == Style::Sensible || !won) {
        // Home between battles to spend what was won, then out to the map again.
        auto hq = won ? "ResultIngameWin/BtnHQ/btn" : "ResultIngameDefeat/BtnHQ/btn";
        for (auto line : {fmt::format("until shown {}", hq), fmt::format("tap {}", hq),
                          std::string("until scene Lobby"), std::string("wait 1.5")})
            if (auto problem = driver_.Do(line); !problem.empty()) return problem;
        if (style_ == Style::Sensible)
            if (auto problem = headquarters_.Visit(); !problem.empty()) return problem;
        return ToMap();
    }
    for (auto* line : {"until shown ResultIngameWin/BtnMap/btn", "tap ResultIngameWin/BtnMap/btn",
                       "until scene Chapter", "wait 1.5"})
        if (auto problem = driver_.Do(line); !problem.empty()) return problem;
    return {};
}

const Planned* Campaign::StarHunt(int chapter) {
    const Planned* best = nullptr;
    for (auto& stage : stages_)
        if (stage.chapter == chapter && Cleared(stage) && StarsOf(stage) < 3 &&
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
        if (&stage == &stuckAt || !Cleared(stage) || stage.chapter > stuckAt.chapter) continue;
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
    for (int chapter : {stuckAt.chapter, stuckAt.chapter - 1})
        if (auto* hunt = StarHunt(chapter)) return hunt;
    why = "for gold";
    return latest;
}

int Campaign::Run() {
    const auto started = std::chrono::steady_clock::now();
    if (auto problem = driver_.Do("given recruit"); !problem.empty()) {
        std::fprintf(stderr, "campaign: %s\n", problem.c_str());
        return 1;
    }
    stages_ = BattleStages(chapters_);
    // One battle of a stage other than the one the player is after, with its result left behind.
    auto again = [&](const Planned& stage, const char* why) {
        bool won = false;
        driver_.autoplayForStars = true;
        std::string problem = Fight(stage, won);
        if (problem.empty()) problem = LeaveResult(won);
        if (!problem.empty()) {
            std::fprintf(stderr, "campaign: replaying %d-%d %s: %s\n", stage.chapter, stage.num, why,
                         problem.c_str());
            return false;
        }
        ++replays_;
        replaysWon_ += won ? 1 : 0;
        std::printf("  replayed %d-%d %s: %s, %d stars, %lld gold\n", stage.chapter, stage.num, why,
                    won ? "won" : "lost", StarsOf(stage), Gold());
        return true;
    };
    int cleared = 0;
    for (auto& stage : stages_) {
        int tries = 0, hunts = 0;
        const int replaysBefore = replays_, wonBefore = replaysWon_;
        const float secondsBefore = battleSeconds_;
        bool won = false, gated = false;
        while (!won && tries < kTriesPerStage) {
            // A chapter opens only on the stars of the one before: those are won first.
            if (style_ != Style::Idle && stage.num == 1 && stage.chapter > 1 &&
                StarsShort(stage.chapter - 1) > 0) {
                const Planned* hunt = StarHunt(stage.chapter - 1);
                if (!hunt || hunts >= kStarHunts) {
                    gated = true;
                    break;
                }
                ++hunts;
                ++hunted_[hunt->id];
                if (!again(*hunt, "for stars")) return 1;
                continue;
            }
            // A stage lost again and again is fought to be won, side goals or not.
            driver_.autoplayForStars = tries < kStuckEvery;
            if (auto problem = Fight(stage, won); !problem.empty()) {
                std::fprintf(stderr, "campaign: stage %d-%d: %s\n", stage.chapter, stage.num,
                             problem.c_str());
                return 1;
            }
            ++tries;
            if (!won && tries == kTriesPerStage && style_ == Style::Idle) {
                // Given up: back home through the defeat screen's headquarters button.
                driver_.Do("tap ResultIngameDefeat/BtnHQ/btn");
                driver_.Do("wait 2");
                break;
            }
            if (auto problem = LeaveResult(won); !problem.empty()) {
                std::fprintf(stderr, "campaign: stage %d-%d, leaving the result: %s\n", stage.chapter,
                             stage.num, problem.c_str());
                return 1;
            }
            // Stuck: an earlier stage is won again for its stars, or for its gold and items.
            if (!won && style_ == Style::Sensible && tries % kStuckEvery == 0 && tries < kTriesPerStage)
                if (const char* why = ""; auto* earlier = Fallback(stage, why)) {
                    if (StarsOf(*earlier) < 3) ++hunted_[earlier->id];
                    if (!again(*earlier, why)) return 1;
                }
        }
        std::printf(
            "stage %d-%d: %s, %d tries, %.0f s, %d stars, %lld gold, %d of %d replays won%s\n", stage.chapter,
            stage.num, won ? "cleared" : "not cleared", tries, battleSeconds_ - secondsBefore, StarsOf(stage),
            Gold(), replaysWon_ - wonBefore, replays_ - replaysBefore,
            gated ? fmt::format(", held at the star gate ({} short)", StarsShort(stage.chapter - 1)).c_str()
                  : "");
        std::fflush(stdout);
        if (!won) break; // the next stage stays shut on the map
        ++cleared;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fputs(headquarters_.Bought().c_str(), stdout);
    std::printf("played %d battles (%d of them replays, %d won) in %.0f s, %.1f s a battle (%.0f s of it "
                "fighting), %.0f s of battle time\n",
                battles_, replays_, replaysWon_, wall, battles_ ? wall / battles_ : 0.0, fightingWall_,
                battleSeconds_);
    std::printf("cleared %d of %zu stages in %d battles\n", cleared, stages_.size(), battles_);
    return 0;
}

} // namespace drive
