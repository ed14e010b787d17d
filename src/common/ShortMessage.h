#pragma once
/// ShortMessage: how code below the screens asks for a timed message (a row of the timed-message
/// table) to be shown as a toast. The dialog service installs the handler; until it does, the
/// request is logged so that nothing is lost silently.

#include <functional>

namespace common {

/// Rows of the timed-message table that the code shows by name.
struct Message {
    enum : int {
        NotEnoughGold = 0,
        NotEnoughRubies = 1,
        Offline = 2,
        NothingToPutAway = 3,
        NoInfiniteBar = 4,
        NoSupplyBox = 5,
        HoldingLimit = 6,
        AtMaxLevel = 8,
        NothingToSell = 11,
        RubiesAtLimit = 16,
        MedalsSoldOut = 18,
        UpgradeOnceAfterReset = 20,
        MissingIngredients = 23,
        NoSkillFitted = 24,
        ChooseSkillSlot = 25,
        UnlockUnmet = 27,
        InfiniteBarOwned = 29,
        AdCoinsAtLimit = 30,
        NotEnoughAdCoins = 32,
        NoAdCoin = 33,
        StageLocked = 34,
        ComingSoon = 44,
        MissionNotDone = 53,
        AlreadyReceived = 54,
        BonusTaken = 56,
    };
};

class ShortMessage {
public:
    static void Show(int timedMessageId);
    static void SetHandler(std::function<void(int)> handler);
    /// The messages asked for so far in this run (for tests and the inspector).
    static int ShownCount(int timedMessageId);
};

} // namespace common
