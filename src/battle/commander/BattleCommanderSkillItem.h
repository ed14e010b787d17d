#pragma once
/// BattleCommanderSkillItem: a skill object the commander hands out: a shot that flies until it
/// leaves the field or strikes, or a melee or flame box that stands at its launch point until the
/// skill's clip ends. The unit it touches reads its values and applies them.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace battle {

class BattleCommanderSkillItem : public engine::Component {
public:
    static void Describe(engine::Type<BattleCommanderSkillItem>& type);

    int debuffID = -1;
    bool hasHit = false;
    data::ProjectileCategoryEnumData projectileCategory = data::ProjectileCategoryEnumData::Normal;
    float knockBackAmount = 0.5f;
    data::SkillTypeEnumData skillType = data::SkillTypeEnumData::None;
    float projectileDamage = -1;
    float debuffDamage = -1;
    float projectileSpeed = 1;
    bool isRange = true;
    float stunTime = 0;
    float accuracy = 0;
    bool isDestroy = false;
    bool isDestroyed = false;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void EndShot();
    void PlayExplosionSound();

private:
    engine::Routine CoBulletDestroy();
    engine::Object* BulletObj() const;
    engine::Object* EffectObj() const;
    bool registeredHide = false;
    bool ending = false;
};

} // namespace battle
