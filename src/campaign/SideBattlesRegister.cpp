/*
 * Makes the side battles' component classes known to the engine by name, in one call. The strings
 * are the bare class names without the `raid`, `duel` or `foodfight` namespace, so all three
 * battles share one flat set of names.
 */
#include "campaign/SideBattlesRegister.h"

#include "campaign/duel/ChapterMinigameFireManager.h"
#include "campaign/duel/FireFightAnimEventManager.h"
#include "campaign/duel/FireFightManager.h"
#include "campaign/duel/FireFightModalManager.h"
#include "campaign/duel/FireFightTiltingManager.h"
#include "campaign/foodfight/AllyCarrierManager.h"
#include "campaign/foodfight/AllyFoodManManager.h"
#include "campaign/foodfight/EnemyCarrierManager.h"
#include "campaign/foodfight/FoodFightManager.h"
#include "campaign/raid/ChapterBattleSwordFightingManager.h"
#include "campaign/raid/ChapterBattleSwordManager.h"
#include "campaign/raid/ChapterBattleSwordResultManager.h"
#include "engine/scene/Type.h"

namespace campaign {

// A component added to a side battle needs its own line here before it can be found by name. The
// string is independent of the C++ class: renaming a class leaves the registered name as it was,
// and changing the string breaks whatever still refers to the old one.
void RegisterSideBattleComponents() {
    engine::Register<raid::ChapterBattleSwordManager>("ChapterBattleSwordManager");
    engine::Register<raid::ChapterBattleSwordFightingManager>("ChapterBattleSwordFightingManager");
    engine::Register<raid::ChapterBattleSwordResultManager>("ChapterBattleSwordResultManager");
    engine::Register<duel::ChapterMinigameFireManager>("ChapterMinigameFireManager");
    engine::Register<duel::FireFightManager>("FireFightManager");
    engine::Register<duel::FireFightModalManager>("FireFightModalManager");
    engine::Register<duel::FireFightTiltingManager>("FireFightTiltingManager");
    engine::Register<duel::FireFightAnimEventManager>("FireFightAnimEventManager");
    engine::Register<foodfight::FoodFightManager>("FoodFightManager");
    engine::Register<foodfight::AllyCarrierManager>("AllyCarrierManager");
    engine::Register<foodfight::EnemyCarrierManager>("EnemyCarrierManager");
    engine::Register<foodfight::AllyFoodManManager>("AllyFoodManManager");
}

} // namespace campaign
