#pragma once
/// AllyLevelRules: the ally screen's level arithmetic without a scene: a unit's shown level, the
/// level that counts for another unit's unlock, the end of a side's rows, the stage a medal count
/// names, the level-up sound and the damage span of the detail dialog.

#include "data/Enums.h"
#include "data/Rows.h"

#include <string>
#include <utility>
#include <vector>

namespace upgrades {

/// The level a panel shows: the lower side, unless that side is already at its maximum.
int AllyUnitLevel(int attLv, int attMaxLv, int hpLv, int hpMaxLv);

/// The level that counts when this unit is another's hired unit (and in the detail dialog).
int AllyHiredLevel(int attLv, int hpLv, bool attackAtMax);

/// Whether the side whose current row is `id` has no next level: the next row is missing or
/// belongs to another unit.
template <class Row> bool AllySideAtMax(const std::vector<Row>& rows, int id) {
    const size_t next = static_cast<size_t>(id) + 1;
    if (id < 0 || next >= rows.size()) return true;
    return rows[next].AllyMinionID != rows[static_cast<size_t>(id)].AllyMinionID;
}

/// "chapter-stage" for a count of cleared battle stages, ten to a chapter.
std::string ClearedStageText(int medalCnt);

/// The sound of a side raised to `upgradedLv` against the other side's level.
data::SFXKeyEnumData AllyLevelUpSound(int upgradedLv, int otherLv);

/// The damage span around `damage` for a deviation rate, rounded to two decimals, halves to even.
std::pair<double, double> DamageSpan(double damage, double rate);

/// A number in the general format with up to seven significant digits.
std::string GeneralNumber(double value);

} // namespace upgrades
