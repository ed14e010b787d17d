#pragma once
/// SkillLevelRows: finds a skill's attack or training row of a level (a later match wins) and
/// the value an attack stat kind reads from an attack row.

#include "data/Rows.h"

#include <optional>

namespace upgrades {

std::optional<data::UnitCommanderStat_Skill_AttackData> AttackRow(int skillId, int lv);
std::optional<data::UnitCommanderStat_Skill_TrainData> TrainRow(int skillId, int lv);
/// 1 attack, 2 debuff damage, 3 accuracy in percent, 4 knock-back, 5 duration, 6 defence, else 0.
float AttackStatValue(const data::UnitCommanderStat_Skill_AttackData& row, int statKind);

} // namespace upgrades
