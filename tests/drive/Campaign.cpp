#include "drive/Campaign.h"

#include "battle/flow/BattleManager.h"
#include "data/GlobalState.h"
#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <vector>

namespace drive {

namespace {

struct Planned {
    int id = 0;
    int chapter = 0;
    int num = 0;
};

// The battle stages of Normal from its first chapter on, in the order the map opens them.
std::vector<Planned> BattleStages(int chapters) {
    std::vector<Planned> stages;
    if (!data::GlobalState::stageStageDatas) return stages;
    for (auto& row : *data::GlobalState::stageStageDatas)
        if (row.Difficulty == data::DifficultyEnumData::Normal &&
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

int Boxes() {
    auto& slot = data::GlobalState::savedSlot;
    return slot ? slot->Inventory()->items.SupplyBoxCnt() : 0;
}

} // namespace

std::string Campaign::OpenBoxes() {
    if (Boxes() == 0) return {};
    if (auto problem = OpenFromLobby("btn03", "Inventory"); !problem.empty()) return problem;
    // Boxes open by drumming on them until the gauge fills; what they held is put away after.
    for (int round = 0; round < 20 && Boxes() > 0; ++round) {
        int before = Boxes();
        for (int i = 0; i < 12; ++i) {
            driver_.Do("tap Tab0_Supplies/Opener/tapArea");
            driver_.Do("wait 0.05");
        }
        driver_.Do("wait 1.6");
        if (Boxes() == before) break;
    }
    driver_.Do("tap Tab0_Supplies/Supplies/btnConfirm");
    driver_.Do("wait 0.5");
    for (auto* ok : {"Modal_Confirm/frame/body/buttons/btnOK", "Modal_ItemOrganize/frame/body/BtnOK"})
        if (Driver::FindShown(ok)) {
            driver_.Do(fmt::format("tap {}", ok));
            driver_.Do("wait 0.5");
        }
    if (auto problem = driver_.Do("tap Canvas/Contents/btnClose"); !problem.empty())
        return "inventory: " + problem;
    if (auto problem = driver_.Do("until scene Lobby"); !problem.empty()) return problem;
    return driver_.Do("wait 1");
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

std::string Campaign::OpenFromLobby(const char* button, const char* scene) {
    // A lobby figure is tapped once to greet the player and once more to open its screen.
    for (int i = 0; i < 3 && !InScene(scene); ++i) {
        driver_.Do(fmt::format("tap {}", button));
        driver_.Do("wait 0.5");
    }
    if (auto problem = driver_.Do(fmt::format("until scene {}", scene)); !problem.empty()) return problem;
    return driver_.Do("wait 1");
}

std::string Campaign::Upgrade() {
    constexpr const char* kTactics = "Canvas/Contents/Content/Tab0_TacticsUpgrade/";
    constexpr const char* kTacticButtons[] = {
        "Row0/BtnTactics1",          "Row0/BtnTactics2",         "Row0/BtnTactics3",
        "Row0/BtnTactics4",          "Row1/BtnTactics5",         "Row1/BtnTactics6",
        "Row1/BtnTactics7",          "Row1/BtnTactics8",         "Row2/BtnTactics9",
        "Row2/BtnTactics10",         "Row2/BtnTactics11",        "Row3/Anger11/BtnTactics13",
        "Row3/Anger13/BtnTactics14", "Row3/Anger15/BtnTactics16"};
    if (auto problem = OpenBoxes(); !problem.empty()) return problem;
    if (auto problem = OpenFromLobby("btn01", "CommanderUpgrade"); !problem.empty()) return problem;
    for (auto* button : kTacticButtons) {
        if (!driver_.Do(fmt::format("tap {}ItemList/{}", kTactics, button)).empty()) continue;
        driver_.Do("wait 0.2");
        driver_.Do(fmt::format("tap {}Detail/Buy/BtnUpgrade", kTactics));
        driver_.Do("wait 0.3");
    }
    if (auto problem = driver_.Do("tap Canvas/Contents/btnClose"); !problem.empty())
        return "tactics: " + problem;
    if (auto problem = driver_.Do("until scene Lobby"); !problem.empty()) return problem;
    driver_.Do("wait 1");

    if (auto problem = OpenFromLobby("btn02", "AllyMinionUpgrade"); !problem.empty()) return problem;
    for (int panel = 1; panel <= 3; ++panel) {
        auto at = fmt::format("Canvas/Contents/Panels/AllyInfoPanel{}/", panel);
        if (Driver::FindShown(at + "Lock/BtnActivate")) {
            driver_.Do(fmt::format("tap {}Lock/BtnActivate", at));
            driver_.Do("wait 0.5");
            if (Driver::FindShown("Modal_AllyMinionActivated/frame/body/Bottom/BtnOK")) {
                driver_.Do("tap Modal_AllyMinionActivated/frame/body/Bottom/BtnOK");
                driver_.Do("wait 0.5");
            }
        }
        // Health and attack by turns, until the gold or the items stop a round.
        for (int round = 0; round < 30; ++round) {
            long long before = Gold();
            for (auto* stat : {"HP", "ATT"}) {
                driver_.Do(fmt::format("tap {}{}/Btn", at, stat));
                driver_.Do("wait 0.3");
            }
            if (Gold() == before) break;
        }
    }
    if (auto problem = driver_.Do("tap Canvas/Contents/btnClose"); !problem.empty())
        return "allies: " + problem;
    if (auto problem = driver_.Do("until scene Lobby"); !problem.empty()) return problem;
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

std::string Campaign::Fight(int stageNum, bool& won) {
    won = false;
    if (!InScene("Battle")) {
        if (auto problem = ToMap(); !problem.empty()) return problem;
        for (auto* line : {"tap inGame{:02d}", "until shown BattleInfo", "wait 0.5",
                           "tap BattleInfo/frame/btnOK", "until scene Battle", "wait 1"})
            if (auto problem = driver_.Do(fmt::format(fmt::runtime(line), stageNum)); !problem.empty())
                return problem;
    }
    auto problem = style_ == Style::Idle ? FightIdle() : driver_.Do("autoplay");
    if (!problem.empty()) return problem;
    auto state = BattleState();
    won = state == battle::FightState::Victory || state == battle::FightState::EmptyHandedVictory;
    return {};
}

void Campaign::TakePresents() {
    // Items a won stage gives away come in a box of their own before its result.
    for (int i = 0; i < 5 && Driver::FindShown("ResultIngameWinPresent/ButtonOK/btn"); ++i) {
        driver_.Do("tap ResultIngameWinPresent/ButtonOK/btn");
        driver_.Do("wait 1");
    }
}

std::string Campaign::LeaveResult(bool won) {
    if (style_ == Style::Sensible) {
        // Home between battles to spend what was won, then out to the map again.
        driver_.Do("wait 3");
        TakePresents();
        auto hq = won ? "ResultIngameWin/BtnHQ/btn" : "ResultIngameDefeat/BtnHQ/btn";
        for (const auto& line : {fmt::format("until shown {}", hq), fmt::format("tap {}", hq),
                                 std::string("until scene Lobby"), std::string("wait 1.5")})
            if (auto problem = driver_.Do(line); !problem.empty()) return problem;
        if (auto problem = Upgrade(); !problem.empty()) return problem;
        return ToMap();
    }
    if (!won) {
        // Straight into the same stage again, as the defeat screen offers.
        for (auto* line : {"until shown ResultIngameDefeat/BtnReBattle", "wait 0.5",
                           "tap ResultIngameDefeat/BtnReBattle", "wait 1.5", "until scene Battle", "wait 1"})
            if (auto problem = driver_.Do(line); !problem.empty()) return problem;
        return {};
    }
    driver_.Do("wait 3");
    TakePresents();
    if (auto problem = driver_.Do("until shown ResultIngameWin/BtnMap/btn"); !problem.empty()) return problem;
    if (auto problem = driver_.Do("tap ResultIngameWin/BtnMap/btn"); !problem.empty()) return problem;
    if (auto problem = driver_.Do("until scene Chapter"); !problem.empty()) return problem;
    return driver_.Do("wait 1.5");
}

int Campaign::Run() {
    if (auto problem = driver_.Do("given recruit"); !problem.empty()) {
        std::fprintf(stderr, "campaign: %s\n", problem.c_str());
        return 1;
    }
    auto stages = BattleStages(chapters_);
    int cleared = 0, battles = 0;
    for (auto& stage : stages) {
        int tries = 0, replays = 0, replaysWon = 0;
        float seconds = 0;
        bool won = false;
        while (!won && tries < kTriesPerStage) {
            auto problem = Fight(stage.num, won);
            if (!problem.empty()) {
                std::fprintf(stderr, "campaign: stage %d-%d: %s\n", stage.chapter, stage.num,
                             problem.c_str());
                return 1;
            }
            ++tries;
            ++battles;
            seconds += BattleTime();
            if (!won && tries == kTriesPerStage && style_ != Style::Sensible) {
                // Given up: back to the map through the defeat screen's headquarters button.
                driver_.Do("tap ResultIngameDefeat/BtnHQ/btn");
                driver_.Do("wait 2");
                break;
            }
            if (auto problem = LeaveResult(won); !problem.empty()) {
                std::fprintf(stderr, "campaign: stage %d-%d, leaving the result: %s\n", stage.chapter,
                             stage.num, problem.c_str());
                return 1;
            }
            // Three defeats in a row: the stage before is won again for its gold and items.
            if (!won && style_ == Style::Sensible && tries % 3 == 0 && &stage != &stages.front()) {
                const auto& before = *(&stage - 1);
                bool again = false;
                if (auto problem = Fight(before.num, again); !problem.empty()) {
                    std::fprintf(stderr, "campaign: replaying %d-%d: %s\n", before.chapter, before.num,
                                 problem.c_str());
                    return 1;
                }
                ++battles;
                ++replays;
                replaysWon += again ? 1 : 0;
                if (auto problem = LeaveResult(again); !problem.empty()) {
                    std::fprintf(stderr, "campaign: replaying %d-%d, leaving the result: %s\n",
                                 before.chapter, before.num, problem.c_str());
                    return 1;
                }
            }
        }
        auto info = data::GlobalState::savedSlot->Stage()->GetStageInfo(stage.id);
        int stars = info && info->isCleared ? info->starCnt : 0;
        std::printf("stage %d-%d: %s, %d tries, %.0f s, %d stars, %lld gold, %d of %d replays of the stage "
                    "before won\n",
                    stage.chapter, stage.num, won ? "cleared" : "not cleared", tries, seconds, stars, Gold(),
                    replaysWon, replays);
        std::fflush(stdout);
        if (!won) break; // the next stage stays shut on the map
        ++cleared;
    }
    std::printf("cleared %d of %zu stages in %d battles\n", cleared, stages.size(), battles);
    return 0;
}

} // namespace drive
