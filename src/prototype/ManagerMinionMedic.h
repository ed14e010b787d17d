#pragma once
/// ManagerMinionMedic: the prototype's medic. It stops for allies ahead instead of enemies, keeps
/// walking when shot at, and takes healing from the medics' own shots without limit below 100.

#include "prototype/ManagerMinionDefault.h"

namespace prototype {

class ManagerMinionMedic : public ManagerMinionDefault {
public:
    static void Describe(engine::Type<ManagerMinionMedic>& type) {
        type.template Base<ManagerMinionDefault>();
    }

protected:
    void Search() override;
    void Hit(const BulletEnermy& bullet, engine::Object& shot) override;
    void Healed(engine::Object& other) override;
};

} // namespace prototype
