/*
 * Writes both values, the unit flags and the next-value area on each call, so nothing from the
 * previous stat remains.
 */
#include "upgrades/commander/StatRow.h"

namespace upgrades {

void StatRow::Set(const std::string& label, const std::string& current, const std::string& next,
                  bool isPercent, bool isSeconds) {
    name->SetText(label);
    currLvStat->SetText(current);
    percent->SetActive(isPercent);
    seconds->SetActive(isSeconds);
    nextLvStatArea->SetActive(!next.empty());
    // Percent wins if both flags are set; a next value of "12" then reads "12 %".
    const std::string unit = isPercent ? " %" : isSeconds ? " s" : "";
    nextLvStat->SetText(next.empty() ? "" : next + unit);
}

} // namespace upgrades
