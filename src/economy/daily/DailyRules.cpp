/*
 * Stateless functions turn item ids, counts and flags into the decisions and texts of the daily
 * missions. The payment code runs KindOfReward first and passes its result to CheckReward, while
 * the dialog feeds its counts to MissionTotals and draws the view that comes back. Nothing here
 * reads a global or changes saved data, so the same arguments give the same answer.
 */
#include "economy/daily/DailyRules.h"

namespace economy::daily {

RewardKind KindOfReward(int itemId, bool isCurrencyFamily, const RewardItemIds& ids) {
    if (!isCurrencyFamily) return RewardKind::Item;
    if (itemId == ids.adCoin) return RewardKind::AdCoin;
    if (itemId == ids.smallGold || itemId == ids.largeGold) return RewardKind::Gold;
    if (itemId == ids.ruby) return RewardKind::Ruby;
    return RewardKind::OtherCurrency;
}

int CheckReward(RewardKind kind, std::int64_t held, int qty, std::int64_t cap) {
    // Reaching the cap exactly is allowed: with a cap of 100, 95 held plus 5 is payable and 96
    // plus 5 is refused. held is 64-bit, so the sum is too.
    if (kind == RewardKind::OtherCurrency || held + qty <= cap) return -1;
    switch (kind) {
    case RewardKind::AdCoin:
        return 30;
    case RewardKind::Gold:
        return 15;
    case RewardKind::Ruby:
        return 16;
    default:
        return 17;
    }
}

TotalsView MissionTotals(bool isGetRuby, int completedCnt, int claimedCnt, int missionCnt) {
    TotalsView v;
    if (isGetRuby) {
        v.fill = Fill::Completed;
        v.completed = true;
    } else if (completedCnt < missionCnt) {
        v.fill = Fill::Progress;
        v.getAll = true;
    } else {
        v.fill = Fill::Ready;
        v.light = v.ruby = true;
        v.rubyDim = false;
        // Both buttons never show together: with 5 missions done and 3 claimed getAll is true, and
        // at 5 claimed getRuby takes its place.
        v.getAll = claimedCnt < missionCnt;
        v.getRuby = !v.getAll;
    }
    return v;
}

Fill RowFill(bool isCompleted, bool isGetReward) {
    if (isGetReward) return Fill::Completed;
    return isCompleted ? Fill::Ready : Fill::Progress;
}

std::string TwoDigit(int value) {
    return (value > 9 ? "" : "0") + std::to_string(value);
}

std::string ClockText(int hour, int minute) {
    return TwoDigit(hour) + ":" + TwoDigit(minute);
}

std::string AmPmBracket(int hour, int minute) {
    return std::string(" [") + (hour < 12 ? "AM" : "PM") + " " + ClockText(hour, minute) + "]";
}

std::string MissionName(std::string text, const std::vector<std::string>& params, int chapter,
                        const std::string& difficultyLabel) {
    if (text.find("[L]") != std::string::npos) {
        const std::string number = std::to_string(chapter);
        for (auto at = text.find("[L]"); at != std::string::npos; at = text.find("[L]", at + number.size()))
            text.replace(at, 3, number);
        return difficultyLabel + " " + text;
    }
    size_t from = 0;
    for (const auto& param : params) {
        auto at = text.find("[N]", from);
        // Spare parameters are dropped and spare markers stay: "[N] of [N]" with the single
        // parameter "3" gives "3 of [N]".
        if (at == std::string::npos) break;
        text.replace(at, 3, param);
        // Searching on from behind the inserted text keeps a parameter that itself contains "[N]"
        // from being filled in again.
        from = at + param.size();
    }
    return text;
}

} // namespace economy::daily
