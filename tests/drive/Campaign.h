#pragma once
/// Campaign: a new slot played from the first stage on, through the screens' own buttons only,
/// as a patient player would: each battle fought until it is won or the player gives up on it,
/// earlier stages fought again for the stars a chapter's gate asks and, when stuck, for their
/// gold and items. It spends no adverts and no rubies, prints a line a stage, what was bought,
/// and a last summary line.

#include "drive/Headquarters.h"

#include <map>
#include <vector>
#include <string>

namespace drive {

class Driver;

class Campaign {
public:
    enum class Style { Sensible, Idle, NoUpgrades };

    Campaign(Driver& driver, Style style, int chapters)
        : driver_(driver), style_(style), chapters_(chapters), headquarters_(driver) {}

    /// Plays the chapters; returns the exit code (0 when the run itself went as a player's would,
    /// whatever it won).
    int Run();

    static constexpr int kTriesPerStage = 15; // a player who loses this often gives the stage up
    static constexpr int kStarHunts = 30;     // battles fought for a chapter's stars before giving up
    static constexpr int kStuckEvery = 3;     // defeats in a row before an earlier stage is fought

    struct Planned {
        int id = 0;
        int chapter = 0;
        int num = 0;
    };

private:
    /// One battle of a stage, from the map (or straight from the defeat screen's replay) to the
    /// result screen left behind.
    std::string Fight(const Planned& stage, bool& won);
    std::string Enter(const Planned& stage);
    std::string FightIdle();
    std::string LeaveResult(bool won);
    void TakePresents();
    std::string ToMap();
    std::string ShowChapter(int chapter);
    /// The stage to fight again for stars in a chapter: one short of three stars, the one tried
    /// least for them first. Null when the chapter's stars are all won.
    const Planned* StarHunt(int chapter);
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
    int battles_ = 0;
    int replays_ = 0, replaysWon_ = 0;
    float battleSeconds_ = 0;
    double fightingWall_ = 0; // wall seconds spent inside battles
};

} // namespace drive
