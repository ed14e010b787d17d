/*
 * Passes clip events on to the live cinematic manager and battle link, each checked first, so an
 * event arriving after either is gone is ignored.
 */
#include "units/boss/BattleBossCutManager.h"

#include "battle/flow/BattleManager.h"
#include "units/boss/BattleCinematicBossManager.h"
#include "units/common/BattleLink.h"

namespace units {

void BattleBossCutManager::EndCutScene() {
    if (auto* director = BattleCinematicBossManager::instance.Get()) director->EndCutScene();
}

void BattleBossCutManager::PlaySound(int key) {
    if (BattleLink::instance) Battle().PlaySfx(key);
}

void BattleBossCutManager::OnDisable() {
    if (auto* bm = battle::BattleManager::instance.Get()) bm->ReplayBgm();
}

} // namespace units
