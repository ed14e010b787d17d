#include "units/boss/BossBattle.h"

#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "engine/scene/Object.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"

namespace units {

void BossBattle::CreateBulletPool(const std::string& name) {
    battle::BattleManager* bm = battle::BattleManager::instance.Get();
    if (!bm || bm->bulletDict.count(name)) return;
    bm->CreatePool(name, bm->bulletPoolBox.Get(), bm->bulletDict);
}

engine::Object* BossBattle::GetBossProjectile(const std::string& name) {
    battle::ObjectGenerate* factory = battle::ObjectGenerate::instance.Get();
    return factory ? factory->GetBossProjectileGen(name) : nullptr;
}

void BossBattle::MoveForbidden(engine::Vec3 position) {
    battle::BattleManager* bm = battle::BattleManager::instance.Get();
    if (bm && bm->destroyZone.Forbidden) bm->destroyZone.Forbidden->transform.SetPosition(position);
}

void BossBattle::HandShotTo(engine::Object& receiver, engine::Object& shot) {
    if (auto* commander = receiver.Get<battle::PlayerManager>())
        commander->SetCollision(shot);
    else if (auto* ally = receiver.Get<AllyMinionBattleManager>())
        ally->SetCollision(&shot);
    else if (auto* officer = receiver.Get<TechnicalOfficerManager>())
        officer->SetCollision(&shot);
}

} // namespace units
