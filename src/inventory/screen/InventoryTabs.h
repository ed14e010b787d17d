#pragma once
/// The inventory screen's tabs and sub-tabs, also passed to the item dialogs to say where they
/// were opened from (None: from another screen).

namespace inventory {

enum class CurrentTab { OpenSupplyBox = 0, CommanderUpgradeItems = 1, UnitUpgradeItems = 2, None = 3 };
enum class CurrentSubTab { None = 0, Food = 1, Tool = 2, Skill = 3 };

} // namespace inventory
