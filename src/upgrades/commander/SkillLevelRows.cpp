/*
 * Scans the optional global stat tables for a skill and level, and maps a stat kind to a field of
 * the row found.
 */
#include "upgrades/commander/SkillLevelRows.h"

#include "data/GlobalState.h"

namespace upgrades {

std::optional<data::UnitCommanderStat_Skill_AttackData> AttackRow(int skillId, int lv) {
    // There is no early exit: each match overwrites the last, which is what lets the later row
    // win. An unloaded table gives nullopt, just like a missing level, and the result is a copy of
    // the row.
    std::optional<data::UnitCommanderStat_Skill_AttackData> found;
    if (data::GlobalState::unitCommanderStat_Skill_AttackDatas)
        for (const auto& row : *data::GlobalState::unitCommanderStat_Skill_AttackDatas)
            if (row.SkillID == skillId && row.Lv == lv) found = row;
    return found;
}

std::optional<data::UnitCommanderStat_Skill_TrainData> TrainRow(int skillId, int lv) {
    std::optional<data::UnitCommanderStat_Skill_TrainData> found;
    if (data::GlobalState::unitCommanderStat_Skill_TrainDatas)
        for (const auto& row : *data::GlobalState::unitCommanderStat_Skill_TrainDatas)
            if (row.SkillID == skillId && row.Lv == lv) found = row;
    return found;
}

float AttackStatValue(const data::UnitCommanderStat_Skill_AttackData& row, data::AttackStatEnumData stat) {
    using S = data::AttackStatEnumData;
    switch (stat) {
    case S::Attack:
        return row.Attack;
    case S::SpecialAttack:
        return row.DebuffDamage;
    case S::Accuracy:
        // The row stores a fraction, so 0.85 is returned as 85.
        return row.Accuracy * 100;
    case S::KnockbackAmount:
        return row.KnockbackAmount;
    case S::Duration:
        return row.StunTime;
    case S::Defence:
        return row.Defence;
    default:
        // Also reached by any stat kind without a case above.
        return 0;
    }
}

} // namespace upgrades
