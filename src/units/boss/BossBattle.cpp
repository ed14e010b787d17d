/*
 * Forwards each call to the battle link when one is set. Without a link the void calls do nothing
 * and the shot lookup returns null, whereas Battle() raises an error, so callers must test the
 * result.
 */
#include "units/boss/BossBattle.h"

#include "units/common/BattleLink.h"

namespace units {

void BossBattle::CreateBulletPool(const std::string& name) {
    if (BattleLink::instance) BattleLink::instance->CreateBossBulletPool(name);
}

engine::Object* BossBattle::GetBossProjectile(const std::string& name) {
    return BattleLink::instance ? BattleLink::instance->GetBossProjectile(name) : nullptr;
}

void BossBattle::MoveForbidden(engine::Vec3 position) {
    if (BattleLink::instance) BattleLink::instance->MoveForbidden(position);
}

void BossBattle::HandShotTo(engine::Object& receiver, engine::Object& shot) {
    if (BattleLink::instance) BattleLink::instance->HandShotTo(receiver, shot);
}

} // namespace units
