#pragma once
/// ManagerMinionDefault: an ally unit of the prototype. It walks right until its clips' search
/// finds an enemy ahead within sight, then fights through its clips, which fire its shots. Enemy
/// shots push it back and hurt it; healing shots mend it; at no hit points it leaves a grave.
/// The other ally kinds change one or two of these steps.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>
#include <vector>

namespace prototype {

class BulletEnermy;

class ManagerMinionDefault : public engine::Component {
public:
    bool UnderFire = false;
    engine::Ref<engine::Animator> _anim;
    float SightRange = 3, WalkSpeed = 0.8f;
    float CurrentHP = 100, FullHP = 100;
    engine::Ref<engine::Object> HealthBarBackground, HealthBarFilled;
    std::string MinRip = "protoRip";
    std::string BulletN = "allyBulletN", BulletS = "allyBulletS";
    float CriRate = 10;
    engine::Ref<engine::Object> BulletGenPos, EmojiGenPos;
    std::vector<engine::Ref<engine::Object>> SearchEnemies;

    static void Describe(engine::Type<ManagerMinionDefault>& type);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void EnemySearch() { Search(); }
    void walk();
    void Undefire() { UnderFire = true; }
    void callBullet() { Shoot(); }

protected:
    virtual float& Hp() { return CurrentHP; }
    virtual float& FullHp() { return FullHP; }
    virtual float& Sight() { return SightRange; }
    virtual bool ReducesSight() const { return true; }
    virtual void Search();
    virtual void Shoot();
    virtual void Hit(const BulletEnermy& bullet, engine::Object& shot);
    virtual void Healed(engine::Object& other);

    /// Objects with `tag` ahead of the unit (to its right) closer than its sight.
    std::vector<engine::Object*> Ahead(const std::string& tag);
    /// Keeps what is ahead with `tag` as the targets: stands and fires when there is any, walks on
    /// when there is none. True when something was found.
    bool SearchFor(const std::string& tag);
    void SetState(int battleState);
    void Hurt(float damage);
    void PushLeft(float distance);
    /// Healing from a shot, capped at the full hit points.
    void Mend(float amount);
    bool dead_ = false;
};

} // namespace prototype
