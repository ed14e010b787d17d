#pragma once
/// Campaign: a new slot played from the first stage on, through the screens' own buttons only,
/// as a patient player would: each battle fought until it is won or the player gives up on it.
/// It spends no adverts and no rubies, prints a line a stage and a last summary line.

#include <string>

namespace drive {

class Driver;

class Campaign {
public:
    enum class Style { Sensible, Idle, NoUpgrades };

    Campaign(Driver& driver, Style style, int chapters)
        : driver_(driver), style_(style), chapters_(chapters) {}

    /// Plays the chapters; returns the exit code (0 when the run itself went as a player's would,
    /// whatever it won).
    int Run();

    static constexpr int kTriesPerStage = 15; // a player who loses this often gives the stage up

private:
    /// One battle, from the map's stage button (or straight from a replay) to its result.
    std::string Fight(int stageNum, bool& won);
    std::string FightIdle();
    std::string LeaveResult(bool won);
    void TakePresents();
    std::string ToMap();
    /// From the lobby: the commander's tactics, then the allies' unlocks and levels, as far as the
    /// gold and medals go; back in the lobby after.
    std::string Upgrade();
    std::string OpenBoxes();
    std::string OpenFromLobby(const char* button, const char* scene);

    Driver& driver_;
    Style style_;
    int chapters_;
};

} // namespace drive
