#include "battle/camera/AirbourneBattleManager.h"

#include "battle/flow/BattleManager.h"

namespace battle {

void AirbourneBattleManager::Init() {
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm || !bm->airbourneGenPos) return;
    engine::Vec3 p = transform().Position();
    p.x = bm->airbourneGenPos->transform.Position().x;
    transform().SetPosition(p);
}

} // namespace battle
