#include "units/Register.h"

#include "units/base/EbaseManager.h"
#include "units/base/EbaseStatus.h"
#include "units/common/PooledEffect.h"
#include "units/common/SplashObjectManager.h"
#include "units/deploy/AllyMinionBattleSlotManager.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/minions/AllyMinionMedicBattleManager.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/minions/EnemyMinionTransporterBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "units/projectiles/EnemyProjectileManager.h"

namespace units {

void RegisterUnitComponents() {
    engine::Register<SplashObjectManager>("SplashObjectManager");
    engine::Register<PooledEffect>("PooledEffect");
    engine::Register<AllyMinionProjectileManager>("AllyMinionProjectileManager");
    engine::Register<EnemyProjectileManager>("EnemyProjectileManager");
    engine::Register<AllyMinionBattleManager>("AllyMinionBattleManager");
    engine::Register<AllyMinionMedicBattleManager>("AllyMinionMedicBattleManager");
    engine::Register<EnemyMinionBattleManager>("EnemyMinionBattleManager");
    engine::Register<EnemyMinionTransporterBattleManager>("EnemyMinionTransporterBattleManager");
    engine::Register<TechnicalOfficerManager>("TechnicalOfficerManager");
    engine::Register<EbaseManager>("EbaseManager");
    engine::Register<EbaseStatus>("EbaseStatus");
    engine::Register<AllyMinionBattleSlotManager>("AllyMinionBattleSlotManager");
}

} // namespace units
