#pragma once
/// ManagerEnemyDefault: an enemy soldier of the prototype. It walks left until an ally comes into
/// range, fights through its clips, and takes damage from ally shots by armour and shot type,
/// showing the number. A kill by the hero charges the rage gauge and drops coins.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>
#include <vector>

namespace prototype {

class BulletDefault;

class ManagerEnemyDefault : public engine::Component {
public:
    engine::Ref<engine::Animator> _anim;
    bool UnderFire = false;
    bool armor = false;
    std::string EBullet = "enemyBullet", Coins = "protoCoins", displayDmg = "protoDamage";
    engine::Ref<engine::Object> BulletGenPos;
    float Enemy04Hp = 60, fullHp = 60;
    engine::Ref<engine::Object> HealthBarBackground, HealthBarFilled;
    float DetactRange = 5, WalkSpeed = 0.6f;
    std::string Rip = "protoRip";
    std::vector<engine::Ref<engine::Object>> SearchMin;
    engine::Ref<engine::Object> rageCharger;

    static void Describe(engine::Type<ManagerEnemyDefault>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void EnemySearch();
    void walk();
    void callBullet();
    virtual void destroyEnemy();

    /// The damage an ally shot does, by armour and shot type (logged); the plain damage for other kinds.
    static float Damage(bool armoured, const BulletDefault& bullet, bool taggedBullet);

protected:
    virtual float& Hp() { return Enemy04Hp; }
    virtual float& FullHp() { return fullHp; }
    virtual float& Range() { return DetactRange; }
    virtual float& Speed() { return WalkSpeed; }
    /// The template its clips fire.
    virtual const std::string& Shot() const { return EBullet; }
    virtual void Struck(const BulletDefault& bullet, engine::Object& shot);
    void SetState(int battleState);
    void ShowDamage(const std::string& templateName, float damage);
    void KnockBack(float distance);
    bool dead_ = false;
};

} // namespace prototype
