/*
 * Makes the battle's component types known to the engine, each under a string equal to its class
 * name. The wiring calls it once the engine's own components are registered, and the commander's
 * components follow through a nested call at the end.
 */
#include "battle/Register.h"

#include "battle/camera/AirborneManager.h"
#include "battle/camera/AirborneDrop.h"
#include "battle/camera/AirbourneBattleManager.h"
#include "battle/camera/BattleCameraManager.h"
#include "battle/camera/BattleUnitManager.h"
#include "battle/camera/FieldBackground.h"
#include "battle/commander/BattleCommanderAngerSkillProjectileManager.h"
#include "battle/commander/Register.h"
#include "battle/flow/BattleManager.h"
#include "battle/missions/SubMissionControllerManager.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "battle/rewards/BattleItemSlotManager.h"

namespace battle {

void RegisterBattleComponents() {
    engine::Register<BattleManager>("BattleManager");
    engine::Register<ObjectGenerate>("ObjectGenerate");
    engine::Register<BattleItemSlotManager>("BattleItemSlotManager");
    engine::Register<SubMissionManager>("SubMissionManager");
    engine::Register<SubMissionControllerManager>("SubMissionControllerManager");
    engine::Register<BattleCameraManager>("BattleCameraManager");
    engine::Register<FieldBackground>("FieldBackground");
    engine::Register<AirborneManager>("AirborneManager");
    engine::Register<AirbourneBattleManager>("AirbourneBattleManager");
    engine::Register<AirborneDrop>("AirborneDrop");
    engine::Register<BattleUnitManager>("BattleUnitManager");
    // Registered here rather than by the commander's own function, although its header lies in the
    // commander folder.
    engine::Register<BattleCommanderAngerSkillProjectileManager>(
        "BattleCommanderAngerSkillProjectileManager");
    // Must stay within this call: the wiring names the commander's component right after the
    // folders are registered.
    RegisterCommanderComponents();
}

} // namespace battle
