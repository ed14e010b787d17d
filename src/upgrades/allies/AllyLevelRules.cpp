/*
 * Pure level, stage and damage calculations that take all their input as arguments and keep no
 * state between calls.
 */
#include "upgrades/allies/AllyLevelRules.h"

#include <cfenv>
#include <cmath>
#include <fmt/format.h>

namespace upgrades {

// Attack 3 of 5 with HP 5 of 5 gives 3; attack 5 of 5 with HP 7 of 10 gives 7, since the lower
// side is full.
int AllyUnitLevel(int attLv, int attMaxLv, int hpLv, int hpMaxLv) {
    if (attLv == hpLv) return attLv;
    if (hpLv < attLv) return hpLv == hpMaxLv ? attLv : hpLv;
    return attLv == attMaxLv ? hpLv : attLv;
}

int AllyHiredLevel(int attLv, int hpLv, bool attackAtMax) {
    return attackAtMax || hpLv < attLv ? hpLv : attLv;
}

std::string ClearedStageText(int medalCnt) {
    // Rounds up: 20 gives "2-10" and 21 gives "3-1".
    const int chapter = (medalCnt + 9) / 10;
    const int stage = medalCnt % 10 == 0 ? 10 : medalCnt % 10;
    return fmt::format("{}-{}", chapter, stage);
}

data::SFXKeyEnumData AllyLevelUpSound(int upgradedLv, int otherLv) {
    return upgradedLv > otherLv ? data::SFXKeyEnumData::MinionTotalLevelUp
                                : data::SFXKeyEnumData::UpgradeSuccess;
}

std::pair<double, double> DamageSpan(double damage, double rate) {
    double deviation = damage * rate;
    if (deviation <= 0) deviation = 0;
    // Two decimals, halves to the even neighbour, as money-style rounding does.
    const int old = std::fegetround();
    // nearbyint obeys the thread's rounding mode: 2.5 at rate 0.25 deviates by 0.625, rounded to
    // 0.62.
    std::fesetround(FE_TONEAREST);
    deviation = std::nearbyint(deviation * 100.0) / 100.0;
    std::fesetround(old);
    return {damage - deviation, damage + deviation};
}

std::string GeneralNumber(double value) {
    return fmt::format("{:.7g}", value);
}

} // namespace upgrades
