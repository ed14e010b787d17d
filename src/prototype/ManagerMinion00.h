#pragma once
/// ManagerMinion00: the prototype's shield. It walks slowly, braces when an enemy comes into sight,
/// takes a third of each hit and lets the shot fly on, and never shoots.

#include "prototype/ManagerMinionDefault.h"

namespace prototype {

class ManagerMinion00 : public ManagerMinionDefault {
public:
    float Min00HP = 200, FullMin00HP = 200;

    ManagerMinion00() { WalkSpeed = 0.4f; }
    static void Describe(engine::Type<ManagerMinion00>& type);
    void defence();

protected:
    float& Hp() override { return Min00HP; }
    float& FullHp() override { return FullMin00HP; }
    bool ReducesSight() const override { return false; }
    void Search() override;
    void Shoot() override {}
    void Hit(const BulletEnermy& bullet, engine::Object& shot) override;
    void Healed(engine::Object&) override {}
};

} // namespace prototype
