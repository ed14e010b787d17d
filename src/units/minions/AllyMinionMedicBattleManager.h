#pragma once
/// AllyMinionMedicBattleManager: the second component of the medic and the mechanic. In place of
/// the enemy search it looks for an ally of its armour kind in its main window and fires a heal
/// shot at it.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/common/DamageRules.h"

namespace units {

class AllyMinionBattleManager;

class AllyMinionMedicBattleManager : public engine::Component {
public:
    using ThisIsMe = HealKind;

    static void Describe(engine::Type<AllyMinionMedicBattleManager>&) {}

    engine::Ref<AllyMinionBattleManager> ambm;
    ThisIsMe thisIsMe = ThisIsMe::None;

    void Start() override;
    void OnMedicalSearch();
};

} // namespace units
