#include "battle/camera/AirbourneBattleManager.h"

#include "battle/camera/AirborneDrop.h"
#include "battle/flow/BattleManager.h"
#include "engine/scene/Object.h"

namespace battle {

void AirbourneBattleManager::Init() {
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm || !bm->airbourneGenPos) return;
    engine::Vec3 p = transform().Position();
    p.x = bm->airbourneGenPos->transform.Position().x;
    transform().SetPosition(p);
    // The company is on the field at once; its figure comes down from the transport.
    if (engine::Object* show = object().FindDeep("airdrop"))
        if (auto* drop = show->Get<AirborneDrop>()) drop->Play();
}

} // namespace battle
