#pragma once
/// Campaign: a new slot played from the first stage on, through the screens' own buttons only,
/// as a patient player would: each battle fought until it is won or the player gives up on it,
/// earlier stages fought again for the stars a chapter's gate asks and, when stuck, for their
/// gold and items. Normal's ten chapters come first, then Hard's, which the map opens once
/// Normal's last boss has its stars. It spends no adverts and no rubies, prints a line a stage,
/// what was bought, and a last summary line, also when it is stopped by a signal.

#include "data/Enums.h"
#include "drive/Headquarters.h"

#include <chrono>
#include <map>
#include <set>
#include <vector>
#include <string>

namespace drive {

class Driver;

class Campaign {
public:
    enum class Style { Sensible, Idle, NoUpgrades };

    /// `chapters` counts Normal's chapters first, then Hard's: 20 is the whole campaign.
    Campaign(Driver& driver, Style style, int chapters)
        : driver_(driver), style_(style), chapters_(chapters), headquarters_(driver) {}

    /// Plays the chapters; returns the exit code (0 when the run itself went as a player's would,
    /// whatever it won).
    int Run();

    static constexpr int kTriesPerStage = 15; // a player who loses this often gives the stage up
    static constexpr int kStarHunts = 30;     // battles fought for a chapter's stars before giving up
    // Defeats at a stage after which the player is stuck: each further defeat sends him to win an
    // earlier stage again before the next try.
    static constexpr int kStuckAfter = 3;

    struct Planned {
        int id = 0;
        data::DifficultyEnumData difficulty = data::DifficultyEnumData::Normal;
        int chapter = 0;
        int num = 0;

        bool SameChapter(const Planned& other) const {
            return difficulty == other.difficulty && chapter == other.chapter;
        }
        /// "1-3" on Normal, "hard 1-3" on Hard.
        std::string Name() const;
    };

private:
    /// How the stage under way is going, for its line.
    struct Progress {
        const Planned* stage = nullptr;
        int tries = 0;
        bool won = false;
        const Planned* gate = nullptr; // set when held at the star gate of this chapter
        float secondsBefore = 0;       // battle time, replays and replays won before the stage
        int replaysBefore = 0, wonBefore = 0;
    };

    /// Fights the stage at `index` until it is won or given up, first winning the stars the
    /// chapter before still owes and, when stuck, fighting earlier stages again. Empty unless a
    /// step failed.
    std::string PlayStage(size_t index, Progress& progress);
    /// One battle of a stage other than the one the player is after, with its result left behind.
    std::string Replay(const Planned& stage, const char* why);
    void PrintStage(const Progress& progress, bool stopped) const;
    /// One battle of a stage, from the map (or straight from the defeat screen's replay) to the
    /// result screen left behind.
    std::string Fight(const Planned& stage, bool& won);
    std::string Enter(const Planned& stage);
    std::string FightIdle();
    std::string LeaveResult(bool won);
    /// Closes the boxes of presents and notes the result brings until `until` is shown.
    void TakePresents(const char* until);
    std::string ToMap();
    std::string ShowChapter(const Planned& stage);
    /// The stage to fight again for stars in the chapter of `of`: one short of three stars, the
    /// one tried least for them first. Null when the chapter's stars are all won.
    const Planned* StarHunt(const Planned& of);
    /// The last stage of the chapter played before the one of `stages_[index]`, or null in the first.
    const Planned* ChapterBefore(size_t index) const;
    /// The last lines of the run: what was bought, the time it took and how far it got.
    void Report(int cleared) const;
    /// When stuck: the cleared stage likeliest to drop what the next upgrades wait for, else one
    /// short of stars in this chapter or the one before, else the latest cleared stage for its
    /// gold; `why` says which.
    const Planned* Fallback(const Planned& stuckAt, const char*& why);

    Driver& driver_;
    Style style_;
    int chapters_;
    Headquarters headquarters_;
    std::vector<Planned> stages_;
    std::map<int, int> hunted_; // stage id -> battles fought for its stars
    std::set<int> replayLost_;  // stages whose last replay was lost: not fought again for drops or gold
    int battles_ = 0;
    std::map<int, int> deployedInWins_; // unit id -> deployments in the battles won
    int replays_ = 0, replaysWon_ = 0;
    float battleSeconds_ = 0;
    double fightingWall_ = 0; // wall seconds spent inside battles
    std::chrono::steady_clock::time_point started_;
};

} // namespace drive
