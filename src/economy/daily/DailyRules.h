#pragma once
/// DailyRules: the daily-missions dialog's decisions that need no screen: what a mission reward
/// is (a currency or an item), whether it may be paid, how the totals block looks, and the texts
/// of the mission names and the reset time.

#include <cstdint>
#include <string>
#include <vector>

namespace economy::daily {

enum class RewardKind { AdCoin, Gold, Ruby, OtherCurrency, Item };

/// The reward defaults' item ids (rows 2, 3, 4 and 6 of the reward defaults).
struct RewardItemIds {
    int ruby = -1, adCoin = -1, smallGold = -1, largeGold = -1;
};

/// A family-8 item is a currency picked out by the reward defaults; anything else is an item.
RewardKind KindOfReward(int itemId, bool isCurrencyFamily, const RewardItemIds& ids);

/// The timed message that refuses a reward that would pass its cap (30 ad coins, 15 gold,
/// 16 rubies, 17 an item), or -1 when it may be paid.
int CheckReward(RewardKind kind, std::int64_t held, int qty, std::int64_t cap);

enum class Fill { Progress, Ready, Completed };

/// The bottom block of totals.
struct TotalsView {
    Fill fill = Fill::Progress;
    bool light = false, ruby = false, rubyDim = true;
    bool getAll = false, getRuby = false, completed = false;
};

TotalsView MissionTotals(bool isGetRuby, int completedCnt, int claimedCnt, int missionCnt);

/// A row's fill: progress until reached, ready until claimed, completed once claimed.
Fill RowFill(bool isCompleted, bool isGetReward);

/// "07", "15".
std::string TwoDigit(int value);
/// "hh:mm" on the 24-hour clock.
std::string ClockText(int hour, int minute);
/// " [PM 15:05]": AM below noon, with the 24-hour time.
std::string AmPmBracket(int hour, int minute);

/// A mission's name: every "[L]" becomes the target stage's chapter, behind the difficulty label;
/// otherwise each "[N]" in turn takes the next parameter.
std::string MissionName(std::string text, const std::vector<std::string>& params, int chapter,
                        const std::string& difficultyLabel);

} // namespace economy::daily
