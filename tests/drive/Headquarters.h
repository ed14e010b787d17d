#pragma once
/// Headquarters: what a sensible player does at home between two battles, by the screens' own
/// buttons only: opens the supply boxes, raises the commander's tactics, unlocks and trains the
/// allies of every deploy slot, forges the skills he carries and fills empty skill slots, and
/// mixes an upgrade's missing item whenever its recipe is at hand; gold that only piles up goes
/// into the shop's gold machine. It counts what it bought.

#include <map>
#include <set>
#include <string>

namespace drive {

class Driver;

class Headquarters {
public:
    explicit Headquarters(Driver& driver) : driver_(driver) {}

    /// From the lobby, round all the screens that spend, readying the army for `nextStage`; back
    /// in the lobby after. Empty when every screen opened and closed as it should, else why not.
    std::string Visit(int nextStage);

    /// What the visits bought, one line a kind, for the run's last report.
    std::string Bought() const;

    /// The items found only as drops that the next training or forging step waits for: the
    /// step's own item when none is held, else, for an item that is mixed, the ingredients short
    /// of its recipe. What a player stuck on a stage goes back for.
    static std::set<int> Wanted();

private:
    std::string OpenBoxes();
    std::string Tactics();
    std::string Allies();
    std::string Skills();
    std::string Gamble();
    std::string Open(const char* button, const char* scene);
    std::string Close(const char* what);
    /// Has the shown slot deploy the strongest of its open units, each weighed at the levels the
    /// group's best-trained unit has reached, that suits what is coming: one that fights on the
    /// ground, or, when aircraft come, an anti-aircraft gun if the group has one.
    void Choose(int slot, bool aircraft);
    /// Raises one side of the shown ally panel as long as gold and items allow (up to level
    /// `upTo` when it is above 0), mixing the item when it is missing and can be made.
    void TrainAlly(const std::string& panel, bool hp, int upTo = 0);
    /// Trains the units the open slots deploy one step at a time, the least trained first and its
    /// lagging side first, until none can take another step.
    void TrainEvenly();
    /// Forges one side of the selected skill until it fails to pay.
    void Forge(int skill, bool train);
    /// Taps a cost item and, when a mixing dialog opens for it, makes the item if the ingredients
    /// (mixed in turn when they can be) and the gold are there. True when one was made.
    bool MixFrom(const std::string& costItem, int itemId);
    bool MixShown(int depth);

    Driver& driver_;
    int nextTactic_ = 0; // whose turn it is among the tactics
    int nextStage_ = -1; // the stage the army is readied for
    int boxesOpened_ = 0;
    int tacticLevels_ = 0;
    int unitsUnlocked_ = 0;
    int allyLevels_ = 0;
    int skillLevels_ = 0;
    int forgeFailures_ = 0;
    int itemsMixed_ = 0;
    int skillsEquipped_ = 0;
    int gambles_ = 0;
    /// Why training and forging stopped, visit by visit: a missing item, or too little gold.
    struct Waits {
        int items = 0, gold = 0;
        std::map<int, int> on; // item -> waits for it
    };
    Waits allyWaits_, forgeWaits_;
};

} // namespace drive
