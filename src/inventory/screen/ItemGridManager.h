#pragma once
/// ItemGridManager: one item tab of the inventory screen: a grid per sub-tab with one slot per
/// recipe row, in table order, each showing the item with its held count and mix mark. The grid
/// remembers its selected slot per sub-tab. The commander and the unit grid are its two kinds.

#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "inventory/screen/InventoryTabs.h"

#include <map>
#include <string>
#include <vector>

namespace inventory {

class ItemGridManager : public engine::Component {
public:
    template <class T> static void DescribeGrid(engine::Type<T>& type) {
        type.Field("slotTemplate", static_cast<std::string T::*>(&T::slotTemplate));
        type.Field("scrollViews",
                   static_cast<std::vector<engine::Ref<engine::ui::ScrollView>> T::*>(&T::scrollViews));
    }

    std::string slotTemplate = "SlotBox";
    /// One scroll view per sub-tab, in sub-tab order (food, tool, skill).
    std::vector<engine::Ref<engine::ui::ScrollView>> scrollViews;

    CurrentTab currentTab = CurrentTab::None;
    CurrentSubTab currentSubTab = CurrentSubTab::None;
    std::map<CurrentSubTab, int> totalItemCountDic;
    std::map<CurrentSubTab, int> rowNum;
    std::map<CurrentSubTab, int> selectedIndexDic;
    std::map<CurrentSubTab, std::vector<engine::Ref<ItemSlotManager>>> itemSlotList;
    bool built = false;

    /// The grid's own tab (commander 1, unit 2) and its sub-tabs in order.
    virtual CurrentTab GridTab() const = 0;
    virtual std::vector<CurrentSubTab> SubTabs() const = 0;

    /// The made items' keys of a sub-tab's recipe table, in table order; none when not loaded.
    static std::vector<std::string> RecipeKeys(CurrentTab tab, CurrentSubTab subTab, bool& loaded);
    /// Rows a sub-tab's grid gets when its table is missing.
    virtual int MissingTableRows() const = 0;

    int SelectedIndex(CurrentSubTab subTab) const;
    void SetSelectedIndex(CurrentSubTab subTab, int index) { selectedIndexDic[subTab] = index; }
    /// The scroll view of a sub-tab (1-based order), or nullptr.
    engine::ui::ScrollView* ScrollViewOf(CurrentSubTab subTab) const;

    void Start() override;
    void FixedUpdate() override;

    /// Fills every slot of the shown sub-tab again.
    void ResetItemInfo(bool isLight);
    void SetItemInfo(ItemSlotManager& slot, int index, CurrentTab tab, CurrentSubTab subTab, bool isShow);
};

} // namespace inventory
