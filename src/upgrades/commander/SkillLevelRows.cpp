#include "upgrades/commander/SkillLevelRows.h"

#include "data/GlobalState.h"

namespace upgrades {

std::optional<data::UnitCommanderStat_Skill_AttackData> AttackRow(int skillId, int lv) {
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

float AttackStatValue(const data::UnitCommanderStat_Skill_AttackData& row, int statKind) {
    switch (statKind) {
    case 1:
        return row.Attack;
    case 2:
        return row.DebuffDamage;
    case 3:
        return row.Accuracy * 100;
    case 4:
        return row.KnockbackAmount;
    case 5:
        return row.StunTime;
    case 6:
        return row.Defence;
    default:
        return 0;
    }
}

} // namespace upgrades
