/*
 * Ties the battle component classes to the names the engine registers them under, in one function
 * that runs straight through and keeps no state of its own. Each call takes the class as a
 * template argument and its name as a separate string, which is why the header of every registered
 * class is included above.
 */
#include "units/Register.h"

#include "units/base/EbaseManager.h"
#include "units/base/EbaseStatus.h"
#include "units/boss/BattleBossCutManager.h"
#include "units/boss/BattleBossManager.h"
#include "units/boss/BattleCinematicBossManager.h"
#include "units/boss/BattleCinematicMeteo.h"
#include "units/boss/BulletBossProjectile.h"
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

// The strings are plain literals that the compiler does not check against the class beside them.
// Renaming a class therefore leaves its registered name as it was, and a mismatched pair would
// still compile. A new component needs both its include and a line here.
void RegisterUnitComponents() {
    engine::Register<BattleBossManager>("BattleBossManager");
    engine::Register<BulletBossProjectile>("BulletBossProjectile");
    engine::Register<BattleCinematicBossManager>("BattleCinematicBossManager");
    engine::Register<BattleCinematicMeteo>("BattleCinematicMeteo");
    engine::Register<BattleBossCutManager>("BattleBossCutManager");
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
