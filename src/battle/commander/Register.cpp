/*
 * Gives the engine the component classes of the commander and the battle HUD, each paired with a
 * text name. The calls share no state with one another and hand over types, not objects.
 */
#include "battle/commander/Register.h"

#include "battle/commander/BattleCommanderSkillItem.h"
#include "battle/commander/BattleCommanderSkillManager.h"
#include "battle/commander/CommanderSkillControllerManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/hud/BattleArrowGoManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/hud/DamageManager.h"
#include "battle/hud/FloatingDamageManager.h"
#include "battle/hud/FloatingTxt.h"
#include "battle/hud/HPManager.h"

namespace battle {

// Class and string are separate arguments, so the compiler does not notice when one is renamed
// without the other. Here each string is spelled exactly like its class; keep the pair in step.
void RegisterCommanderComponents() {
    engine::Register<PlayerManager>("PlayerManager");
    engine::Register<BattleCommanderSkillManager>("BattleCommanderSkillManager");
    engine::Register<CommanderSkillControllerManager>("CommanderSkillControllerManager");
    engine::Register<BattleCommanderSkillItem>("BattleCommanderSkillItem");
    engine::Register<BattleControllerManager>("BattleControllerManager");
    engine::Register<HPManager>("HPManager");
    engine::Register<DamageManager>("DamageManager");
    engine::Register<FloatingDamageManager>("FloatingDamageManager");
    engine::Register<FloatingTxt>("FloatingTxt");
    engine::Register<BattleArrowGoManager>("BattleArrowGoManager");
}

} // namespace battle
