/*
 * Works out a win's results from the arguments alone; the dice and the clear records come in as
 * functions, so the code here holds no state.
 */
#include "campaign/results/VictoryRules.h"

namespace campaign {

int RollSupplyBoxes(int rewardBoxCnt, float resourceSearch, const std::function<int(int, int)>& draw) {
    int n = rewardBoxCnt;
    if (draw(0, 100) >= static_cast<int>(resourceSearch)) n = rewardBoxCnt > 1 ? draw(1, rewardBoxCnt) : 1;
    return n;
}

int StageAfterWin(const std::vector<data::StageStageData>& rows, int wonId,
                  const std::function<bool(int)>& hasClearStatus) {
    auto type = [&](int id) { return rows[id].StageType; };
    const auto battle = data::StageTypeEnumData{0};
    int count = static_cast<int>(rows.size());
    if (wonId + 1 >= count) return wonId;
    if (type(wonId + 1) == battle) return wonId + 1;
    // With stage 4 won and neither row 5 nor row 6 a battle, 7 is returned if it has a clear
    // status, else 4 again. The bound is tested first because ids index the rows directly.
    if (wonId + 3 < count && type(wonId + 2) != battle && hasClearStatus(wonId + 3)) return wonId + 3;
    return wonId;
}

std::vector<std::string> GoldRouletteFrames(long long total) {
    std::string digits = std::to_string(total);
    std::vector<std::string> frames;
    std::string settled;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = *it - '0';
        // A 0 rolls through ten frames, another digit through as many as its value: 20 gives "+ 0"
        // to "+ 9", then "+ 00", "+ 10" and last "+ 20".
        if (d == 0) d = 10;
        for (int k = 0; k < d; ++k)
            frames.push_back("+ " + std::to_string(k % 10) + settled);
        // A settled digit shows only as part of the next digit's roll.
        settled.insert(settled.begin(), *it);
    }
    frames.push_back("+ " + settled);
    return frames;
}

} // namespace campaign
