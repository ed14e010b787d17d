#pragma once
/// ManagerEnemyBoss: the prototype's boss. Always armoured; only tagged ally shots knock it back
/// and make it flinch; at no hit points it plays its fall and stays on the field.

#include "prototype/ManagerEnemyDefault.h"

namespace prototype {

class ManagerEnemyBoss : public ManagerEnemyDefault {
public:
    std::string BsBullet = "enemyBossBullet", BsdisplayDmg = "protoDamage";
    float BsHp = 600, BsfullHp = 600, BsDetactRange = 5, BsWalkSpeed = 0.6f;

    static void Describe(engine::Type<ManagerEnemyBoss>& type);
    void destroyEnemy() override {}

protected:
    float& Hp() override { return BsHp; }
    float& FullHp() override { return BsfullHp; }
    float& Range() override { return BsDetactRange; }
    float& Speed() override { return BsWalkSpeed; }
    const std::string& Shot() const override { return BsBullet; }
    void Struck(const BulletDefault& bullet, engine::Object& shot) override;
};

} // namespace prototype
