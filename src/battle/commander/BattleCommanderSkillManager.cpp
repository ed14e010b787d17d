/*
 * Keeps three maps keyed by skill type and turns them into a ready skill object. Register fills
 * the ids and costs, and CoWaitSetBullet adds the pool list once it exists. OnSkillBulletGen needs
 * both: it finds a free object, copies the table values into its item component, and activates it
 * last, since the item reads those values in OnEnable.
 */
#include "battle/commander/BattleCommanderSkillManager.h"

#include "battle/commander/BattleCommanderSkillItem.h"
#include "battle/commander/PlayerManager.h"
#include "data/EnumInfo.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

namespace battle {

void BattleCommanderSkillManager::Describe(engine::Type<BattleCommanderSkillManager>&) {}

void BattleCommanderSkillManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void BattleCommanderSkillManager::Register(Type type, int skillId, float coolTime, float mana) {
    auto entry = std::make_shared<SkillData>();
    entry->time = coolTime;
    entry->mana = mana;
    // A fresh entry replaces the pointer, so a holder of the earlier one keeps its old cost and
    // cooling state.
    skillData[type] = entry;
    skillIDDict[type] = skillId;
}

engine::Routine BattleCommanderSkillManager::CoWaitSetBullet(Type type,
                                                             std::map<std::string, PoolList>* pools,
                                                             std::string name) {
    co_await engine::Until([pools, name] { return pools->count(name) > 0; });
    // Map elements keep their address when other pools are added, so the pointer stays good until
    // this pool is erased.
    bulletTypeDict[type] = &(*pools)[name];
}

engine::Object* BattleCommanderSkillManager::OnSkillBulletGen(Type type) {
    auto idIt = skillIDDict.find(type);
    engine::LogInfo("type : {} - 존재여부 : {}", data::EnumName(type), idIt != skillIDDict.end());
    if (idIt == skillIDDict.end()) return nullptr;
    auto& row = data::RowAt(data::GlobalState::unitCommanderSkillDatas, idIt->second, "UnitCommanderSkill");
    auto listIt = bulletTypeDict.find(type);
    if (listIt == bulletTypeDict.end() || !listIt->second) {
        engine::LogInfo("아직 {}등록이 안되어있다.", row.BulletPrefName);
        return nullptr;
    }
    PoolList& list = *listIt->second;
    if (list.empty()) return nullptr;
    engine::Object* chosen = nullptr;
    for (auto& ref : list)
        if (ref && !ref->ActiveInHierarchy()) {
            chosen = ref.Get();
            break;
        }
    // All busy: the pool grows by a copy for good. The copy is switched off first, so that the
    // activation at the end is a real switch-on with the new values in place.
    if (!chosen) {
        engine::Object* last = list.back().Get();
        if (!last) return nullptr;
        chosen = &engine::World::Get().Instantiate(*last, last->Parent());
        chosen->SetActive(false);
        list.emplace_back(chosen);
    }
    auto* item = chosen->Get<BattleCommanderSkillItem>();
    if (!item) item = &chosen->Add<BattleCommanderSkillItem>();
    item->skillType = type;
    item->projectileSpeed = row.ProjectileSpeed;
    item->debuffID = row.DebuffID;
    item->projectileCategory = row.ProjectileCategory;
    // Without an attack row a reused item keeps the numbers of its earlier use.
    if (auto* attack = SkillAttackRow(idIt->second)) {
        item->projectileDamage = attack->Attack;
        item->knockBackAmount = attack->KnockbackAmount;
        item->debuffDamage = attack->DebuffDamage;
        item->stunTime = attack->StunTime;
        item->accuracy = attack->Accuracy;
    }
    chosen->SetActive(true);
    return chosen;
}

} // namespace battle
