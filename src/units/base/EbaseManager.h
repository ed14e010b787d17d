#pragma once
/// EbaseManager: the enemy base at the right end of the field: its hit points, the hits it takes
/// (no armour), the damage state its animator shows, the hit particles and its fall, which wins
/// the battle or brings on the boss.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/common/UnitCommon.h"

namespace units {

class EbaseManager : public engine::Component {
public:
    static void Describe(engine::Type<EbaseManager>& type) {
        type.Child("forbidden", &EbaseManager::forbidden, "Forbidden");
        type.Child("hitPoint", &EbaseManager::hitPoint, "HitPoint");
        type.Child("searchPoint", &EbaseManager::searchPoint, "SearchPoint");
        type.Child("HPBar", &EbaseManager::HPBar, "HPBarEnemy");
        type.Child("ebase", &EbaseManager::ebase, "newEbase2");
        type.Child("ebaseBox", &EbaseManager::ebaseBox, "ani_nb2Alarm");
        type.Child("hitParticlePos", &EbaseManager::hitParticlePos, "HitParticlePos");
        type.Field("particleTemplate", &EbaseManager::particleTemplate);
        type.Field("currentHP", &EbaseManager::currentHP);
        type.Field("maxHP", &EbaseManager::maxHP);
        type.Field("isAlarm", &EbaseManager::isAlarm);
        type.Operation("BeforeDamage", &EbaseManager::BeforeDamage);
        type.Operation("DamageParticle", &EbaseManager::DamageParticle);
    }

    static inline EbaseManager* instance = nullptr;

    engine::Ref<engine::Object> forbidden, hitPoint, searchPoint, HPBar, ebase, ebaseBox, hitParticlePos;
    std::string particleTemplate = "newEbase2Part";
    float currentHP = 0, maxHP = 0;
    bool isAlarm = false;
    engine::Ref<engine::Animator> ebaseAnim, ebaseBoxAnim;
    engine::RoutineHandle coBeforeDamage;
    float currentHpRatio = 1;
    float waitParticle = 1.1f;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void Die();
    void BeforeDamage();
    void DamageParticle();

private:
    engine::Routine CoBeforeDamage();
    engine::Routine CoEndParticle(engine::Ref<engine::Object> particle);
    void Hurt(float damage, bool showDamageState);
    AnimParams bodyParams, boxParams;
};

} // namespace units
