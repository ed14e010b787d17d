#include "battle/Register.h"

#include "battle/commander/Register.h"
#include "battle/flow/BattleManager.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "battle/rewards/BattleItemSlotManager.h"

namespace battle {

void RegisterBattleComponents() {
    engine::Register<BattleManager>("BattleManager");
    engine::Register<ObjectGenerate>("ObjectGenerate");
    engine::Register<BattleItemSlotManager>("BattleItemSlotManager");
    engine::Register<SubMissionManager>("SubMissionManager");
    RegisterCommanderComponents();
}

} // namespace battle
