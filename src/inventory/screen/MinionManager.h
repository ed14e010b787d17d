/*
 * Sets up the shared item grid for unit upgrades by overriding its tab, sub tabs and missing row
 * count, and publishes itself as the instance that slots and panels reach.
 */
#pragma once
/// MinionManager: the unit items tab (food and tool items).

#include "engine/scene/StaticInstance.h"
#include "inventory/screen/ItemGridManager.h"

namespace inventory {

class MinionManager : public ItemGridManager {
public:
    static void Describe(engine::Type<MinionManager>& type) { DescribeGrid(type); }
    static inline engine::Ref<MinionManager> instance;

    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
    CurrentTab GridTab() const override { return CurrentTab::UnitUpgradeItems; }
    // Skill is left out, in line with RecipeText, which has no unit recipes for it.
    std::vector<CurrentSubTab> SubTabs() const override { return {CurrentSubTab::Food, CurrentSubTab::Tool}; }
    int MissingTableRows() const override { return 0; }
};

} // namespace inventory
