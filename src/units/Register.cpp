#include "units/Register.h"

#include "units/base/EbaseManager.h"
#include "units/base/EbaseStatus.h"
#include "battle/flow/BattleServices.h"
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

namespace {
BattleCinematicBossManager* Director() {
    return BattleCinematicBossManager::instance.Get();
}
BattleBossManager* Boss() {
    return BattleBossManager::instance.Get();
}

// The battle reaches the boss and its director through its service slots.
void OfferBossServices() {
    auto& services = battle::BattleServices::Get();
    services.bossCinematicPlaying = [] { return Director() && Director()->isPlay; };
    services.bossCutScenePlaying = [] { return Director() && Director()->isCutScenePlay; };
    services.bossUnitMove = [](engine::Object& unit) {
        if (auto* director = Director()) director->SetBossUnitMove(unit);
    };
    services.showTouchPrevention = [](bool on) {
        if (auto* director = Director(); director && director->touchPrevention)
            director->touchPrevention->SetActive(on);
    };
    services.bossPunishmentCutScene = [] {
        if (auto* director = Director()) director->OnCutScene();
    };
    services.bossObject = []() -> engine::Object* { return Boss() ? &Boss()->object() : nullptr; };
    services.bossHitPoint = []() -> engine::Object* { return Boss() ? Boss()->hitPoint.Get() : nullptr; };
    services.bossDead = [] { return Boss() && Boss()->currentState == BattleBossManager::FSMState::DIE; };
}
} // namespace

void RegisterUnitComponents() {
    OfferBossServices();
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
