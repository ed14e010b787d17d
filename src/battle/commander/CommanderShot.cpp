/*
 * Registers shots with the battle manager and varies their damage.
 */
#include "battle/commander/CommanderShot.h"

#include "battle/flow/BattleManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace battle {

bool ShowCommanderShot(engine::Object& shot, bool& registeredHide) {
    BattleManager* bm = BattleManager::instance.Get();
    if (bm && !registeredHide) {
        registeredHide = true;
        bm->SetProjectileHide(shot);
    }
    if (bm && bm->isProjectileHide) {
        shot.SetActive(false);
        return false;
    }
    return true;
}

float SpreadShotDamage(float damage) {
    // 100 gives 70 to 130; the floor at 0 leaves a negative damage such as -1 unchanged.
    const float spread = std::max(0.f, damage * 0.3f);
    return damage + engine::Random::Range(-spread, spread);
}

} // namespace battle
