#pragma once
/// SkillLevelRows: finds a skill's attack or training row of a level (a later match wins) and
/// the value an attack stat kind reads from an attack row.

#include "data/Rows.h"

#include <optional>

namespace upgrades {

std::optional<data::UnitCommanderStat_Skill_AttackData> AttackRow(int skillId, int lv);
std::optional<data::UnitCommanderStat_Skill_TrainData> TrainRow(int skillId, int lv);
/// The row's value of one stat; accuracy in percent, and 0 for None.
float AttackStatValue(const data::UnitCommanderStat_Skill_AttackData& row, data::AttackStatEnumData stat);

} // namespace upgrades
