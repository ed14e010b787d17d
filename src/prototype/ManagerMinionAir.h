#pragma once
/// ManagerMinionAir: the prototype's airborne ally. It engages aircraft first and ground enemies
/// second, fires its air shots at aircraft, and is thrown further back by hits.

#include "prototype/ManagerMinionDefault.h"

namespace prototype {

class ManagerMinionAir : public ManagerMinionDefault {
public:
    std::string BulletAirN = "allyBulletAirN", BulletAirS = "allyBulletAirS";

    static void Describe(engine::Type<ManagerMinionAir>& type);
    void callBulletAir();

protected:
    bool ReducesSight() const override { return false; }
    void Search() override;
    void Shoot() override;
    void Hit(const BulletEnermy& bullet, engine::Object& shot) override;
    void Healed(engine::Object&) override {}
};

} // namespace prototype
