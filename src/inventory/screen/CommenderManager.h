#pragma once
/// CommenderManager: the commander items tab (food, tool and skill items).

#include "inventory/screen/ItemGridManager.h"

namespace inventory {

class CommenderManager : public ItemGridManager {
public:
    static void Describe(engine::Type<CommenderManager>& type) { DescribeGrid(type); }
    static inline engine::Ref<CommenderManager> instance;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }
    CurrentTab GridTab() const override { return CurrentTab::CommanderUpgradeItems; }
    std::vector<CurrentSubTab> SubTabs() const override {
        return {CurrentSubTab::Food, CurrentSubTab::Tool, CurrentSubTab::Skill};
    }
    int MissingTableRows() const override { return 10; }
};

} // namespace inventory
