#pragma once
/// Minion01BCont: the prototype's scout. Short sight that never shrinks, a slow walk, an alert
/// icon over its head when it spots an enemy, and no flinching or healing.

#include "prototype/ManagerMinionDefault.h"

namespace prototype {

class Minion01BCont : public ManagerMinionDefault {
public:
    float Min01BHP = 60, FullMin01BHP = 60, Min01SightRange = 2.8f;
    std::string Alert = "protoAlert";

    Minion01BCont() { WalkSpeed = 0.6f; }
    static void Describe(engine::Type<Minion01BCont>& type);

protected:
    float& Hp() override { return Min01BHP; }
    float& FullHp() override { return FullMin01BHP; }
    float& Sight() override { return Min01SightRange; }
    bool ReducesSight() const override { return false; }
    void Search() override;
    void Hit(const BulletEnermy& bullet, engine::Object& shot) override;
    void Healed(engine::Object&) override {}
};

} // namespace prototype
