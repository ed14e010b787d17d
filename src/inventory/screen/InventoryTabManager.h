#pragma once
/// InventoryTabManager: the inventory screen's tab bar. It switches between the supplies, the
/// commander items and the unit items, and their sub-tabs, shows the first item of a newly shown
/// grid in the info panel, and sizes every grid's content to its slot count.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "inventory/screen/InventoryTabs.h"

#include <vector>

namespace inventory {

class InventoryTabManager : public engine::Component {
public:
    static void Describe(engine::Type<InventoryTabManager>& type) {
        type.Field("tabBtns", &InventoryTabManager::tabBtns);
        type.Field("itemLists", &InventoryTabManager::itemLists);
        type.Field("subInfos", &InventoryTabManager::subInfos);
        type.Field("scrollViews", &InventoryTabManager::scrollViews);
        type.Field("commanderSubTabBtns", &InventoryTabManager::commanderSubTabBtns);
        type.Field("minionSubTabBtns", &InventoryTabManager::minionSubTabBtns);
        type.Operation("OnTouchTab", &InventoryTabManager::OnTouchTab);
        type.Operation("OnTouchCommanderSubTab", &InventoryTabManager::OnTouchCommanderSubTab);
        type.Operation("OnTouchMinionSubTab", &InventoryTabManager::OnTouchMinionSubTab);
        type.Operation("OnTouchHelp", &InventoryTabManager::OnTouchHelp);
    }

    static inline engine::Ref<InventoryTabManager> instance;

    CurrentTab currentTab = CurrentTab::OpenSupplyBox;
    CurrentSubTab currentSubTab = CurrentSubTab::None;
    /// Per tab, in tab order: its button (with a child "On"), its content and its info panel.
    std::vector<engine::Ref<engine::Object>> tabBtns, itemLists, subInfos;
    /// Every grid's scroll view; the name tells the sub-tab ("FD", "TO", "SK"), the parent tab
    /// content tells the tab.
    std::vector<engine::Ref<engine::ui::ScrollView>> scrollViews;
    std::vector<engine::Ref<engine::Object>> commanderSubTabBtns, minionSubTabBtns;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void OnTouchTab(int index);
    void OnTouchCommanderSubTab(int index);
    void OnTouchMinionSubTab(int index);
    /// The help button: the help sheet lives in the dialog registry, outside this scene.
    void OnTouchHelp();
    static void SetTopMoveScroll(engine::ui::ScrollView* view);
    static bool IsDataErrorLog(bool isError);

private:
    engine::Routine CoSizeGrid(engine::Ref<engine::ui::ScrollView> view, int tab, CurrentSubTab subTab,
                               int count);
    void SwitchSubTab(int index, bool commander);
};

} // namespace inventory
