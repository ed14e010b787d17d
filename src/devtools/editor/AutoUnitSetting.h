#pragma once
/// AutoUnitSetting: writes each unit template's unit id, and an enemy's debuff and stun effect
/// children, from the unit tables, so that a template always plays the row it is named after.
/// It edits the template files in place and reports what it changed and what it could not.

#include <filesystem>
#include <string>
#include <vector>

namespace devtools {

class AutoUnitSetting {
public:
    /// The debuff effect children of an enemy, in the order of the debuff kinds.
    std::vector<std::string> debuffArray{"effect_fire", "effect_poison", "effect_freeze", "effect_lightning"};

    struct Report {
        int changed = 0;  // templates whose file was rewritten
        int problems = 0; // templates that could not be set (logged)
    };

    /// `templates`: the unit template files; `table`: UnitAllyMinion.txt or UnitEnemyMinion.txt.
    Report SetSettingAlly(const std::vector<std::filesystem::path>& templates,
                          const std::filesystem::path& table) const;
    Report SetSettingEnemy(const std::vector<std::filesystem::path>& templates,
                           const std::filesystem::path& table) const;
};

} // namespace devtools
