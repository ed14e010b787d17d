/*
 * Runs the enemy base's fight from full hit points to its fall. Contacts arrive in OnTriggerEnter,
 * which works out the damage for each kind of hit and passes it to Hurt; Hurt then goes on to the
 * damage reaction or to Die. currentHP is the shared state that decides whether the base still
 * takes hits. Start must have run first, since it fills the hit points from the stage row and
 * finds the animators.
 */
#include "units/base/EbaseManager.h"

#include "data/GlobalState.h"
#include "engine/contacts/BoxCollider.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/StaticInstance.h"
#include "units/common/BattleLink.h"
#include "units/common/HitRules.h"
#include "units/common/SplashObjectManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"

#include <cmath>

namespace units {

void EbaseManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void EbaseManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void EbaseManager::Start() {
    const auto& row = data::RowAt(data::GlobalState::stageStageDatas, Battle().stageId(), "StageStage");
    currentHP = maxHP = row.EbaseHP;
    if (HPBar) Battle().HPBarInit(*HPBar, row.EbaseHP);
    ebaseAnim = ebase ? ebase->Get<engine::Animator>() : nullptr;
    ebaseBoxAnim = ebaseBox ? ebaseBox->Get<engine::Animator>() : nullptr;
    bodyParams.List(ebaseAnim.Get());
    boxParams.List(ebaseBoxAnim.Get());
    bodyParams.SetFloat(ebaseAnim.Get(), "Hp", 1);
    if (searchPoint) Battle().SetSearchPoint(searchPoint->transform.Position());
}

// The branch reads currentHP after LoseHp has lowered it, so the hit that brings it to zero goes
// to Die and plays no damage reaction.
void EbaseManager::Hurt(float damage, bool showDamageState) {
    LoseHp(currentHP, HPBar.Get(), damage);
    if (showDamageState) bodyParams.SetFloat(ebaseAnim.Get(), "Hp", rules::RoundRatio(currentHP, maxHP));
    if (currentHP > 0)
        BeforeDamage();
    else
        Die();
}

void EbaseManager::OnTriggerEnter(const engine::Contact& contact) {
    engine::Object* other = contact.other;
    // Contacts after the fall stop here, so Die is not reached a second time from a later hit.
    if (currentHP <= 0 || !other) return;
    if (hits::IsAllyShot(*other)) {
        CommanderShot cs;
        static const Guid kBase{0, 0};
        if (Battle().TakeCommanderShot(*other, kBase, cs)) {
            if (cs.isAnger) {
                Hurt(cs.damage, false); // the anger shot's damage is taken whole
            } else {
                bodyParams.SetBool(ebaseAnim.Get(), "IsDmg", false);
                Hurt(std::floor(cs.damage), true);
            }
        } else if (auto* shot = other->Get<AllyMinionProjectileManager>()) {
            // Healing shots do not hurt the base, and hasHit, set before the damage, makes one
            // shot count only once here.
            if (shot->isMedicName != HealKind::None || shot->hasHit) return;
            bodyParams.SetBool(ebaseAnim.Get(), "IsDmg", false);
            shot->hasHit = true;
            float damage = std::floor(shot->projectileDamage);
            engine::LogDebug("[Battle] 계산된 데미지: {} / [Hp] {}/{}", damage, currentHP, maxHP);
            Hurt(damage, true);
            // The first positive ID wins: 3 and 7 give 3, 0 and 7 give 7, and with neither there
            // is no extra skill.
            int extra = shot->extraSkillID1 > 0   ? shot->extraSkillID1
                        : shot->extraSkillID2 > 0 ? shot->extraSkillID2
                                                  : 0;
            if (extra > 0 &&
                data::RowAt(data::GlobalState::unitExtraSkillDatas, extra, "UnitExtraSkill").ExtraSkillType ==
                    data::ExtraSkillTypeEnumData::Splash) {
                engine::LogDebug("[Battle] 스플래시");
                // The splash is based on the floored damage: a shot of 12.7 at rate 0.5 hits for
                // 12 and splashes for 6.
                MakeSplash(object(), HPBar.Get(), true, damage * shot->splashDamageRate, false);
            }
        } else {
            return;
        }
    } else if (hits::IsSplash(*other)) {
        auto* splash = other->Get<SplashObjectManager>();
        if (!splash || !splash->isFromAlly) return;
        float damage = std::floor(splash->damage);
        engine::LogDebug("[Battle] 계산된 데미지: {}", damage);
        Hurt(damage, true);
    } else {
        return;
    }
    currentHpRatio = rules::RoundRatio(currentHP, maxHP);
}

void EbaseManager::BeforeDamage() {
    // Quick successive hits keep only the latest pending reaction.
    if (coBeforeDamage) StopRoutine(coBeforeDamage);
    coBeforeDamage = StartRoutine(CoBeforeDamage());
    DamageParticle();
}

engine::Routine EbaseManager::CoBeforeDamage() {
    // The one-frame wait keeps the IsDmg reset made by a shot apart from this set, so both do not
    // fall in the same frame.
    co_await engine::NextFrame();
    bodyParams.SetBool(ebaseAnim.Get(), "IsDmg", true);
    if (!isAlarm) boxParams.SetTrigger(ebaseBoxAnim.Get(), "Damage");
}

void EbaseManager::DamageParticle() {
    // Without child spots there is no position to pick from.
    if (!hitParticlePos || hitParticlePos->ChildCount() == 0) return;
    engine::Object* particle = Battle().GetParticleGen(particleTemplate);
    if (!particle) return;
    int spot = engine::Random::Range(0, hitParticlePos->ChildCount());
    particle->transform.SetPosition(hitParticlePos->Child(spot).transform.Position());
    particle->SetActive(true);
    StartRoutine(CoEndParticle(particle));
}

engine::Routine EbaseManager::CoEndParticle(engine::Ref<engine::Object> particle) {
    co_await engine::Seconds(waitParticle);
    // The particle may be gone or already switched off after the wait.
    if (particle && particle->ActiveSelf()) particle->SetActive(false);
}

void EbaseManager::Die() {
    // A reaction still waiting for its frame would otherwise set IsDmg on the fallen base.
    if (coBeforeDamage) StopRoutine(coBeforeDamage);
    currentHP = 0;
    bodyParams.SetFloat(ebaseAnim.Get(), "Hp", -1);
    boxParams.SetTrigger(ebaseBoxAnim.Get(), "Die");
    if (HPBar) HPBar->SetActive(false);
    if (auto* box = object().Get<engine::BoxCollider>()) box->SetEnabled(false);
    const auto& row = data::RowAt(data::GlobalState::stageStageDatas, Battle().stageId(), "StageStage");
    // Only a negative BossID means no boss; 0 still starts the boss cinematic.
    if (row.BossID < 0)
        Battle().Victory();
    else
        Battle().StartBossCinematic();
}

} // namespace units
