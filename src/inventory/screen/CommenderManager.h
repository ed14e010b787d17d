/*
 * Gives the shared grid code its commander-specific answers: the tab, the sub-tabs and the slot
 * count to use without a table.
 */
#pragma once
/// CommenderManager: the commander items tab (food, tool and skill items).

#include "engine/scene/StaticInstance.h"
#include "inventory/screen/ItemGridManager.h"

namespace inventory {

class CommenderManager : public ItemGridManager {
public:
    static void Describe(engine::Type<CommenderManager>& type) { DescribeGrid(type); }
    static inline engine::Ref<CommenderManager> instance;

    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
    CurrentTab GridTab() const override { return CurrentTab::CommanderUpgradeItems; }
    std::vector<CurrentSubTab> SubTabs() const override {
        // ScrollViewOf pairs this order with scrollViews by position, so the two must agree.
        return {CurrentSubTab::Food, CurrentSubTab::Tool, CurrentSubTab::Skill};
    }
    int MissingTableRows() const override { return 10; }
};

} // namespace inventory
