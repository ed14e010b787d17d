#pragma once
/// SuppliesOpenManager: the supplies grid of the open-supplies tab. Drawn items wait here, also
/// across launches, until the confirm button puts them into the inventory; what would pass the
/// holding maximum is first offered for sale.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "inventory/screen/InventoryTabs.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace inventory {

class SuppliesOpenManager : public engine::Component {
public:
    static void Describe(engine::Type<SuppliesOpenManager>& type) {
        type.Field("slotTemplate", &SuppliesOpenManager::slotTemplate);
        type.Child("itemCnt", &SuppliesOpenManager::itemCnt, "counter/txt");
        type.Child("scrollView", &SuppliesOpenManager::scrollView, "ScrollView");
        type.Operation("OnTouchConfirm", &SuppliesOpenManager::OnTouchConfirm);
    }

    struct SuppliesOpenItemList {
        int rowNum = 0;
        engine::Ref<engine::ui::Text> itemCnt;
        engine::Ref<engine::ui::ScrollView> scrollView;
        int totalItemCount = 0;
        std::vector<engine::Ref<ItemSlotManager>> itemSlotList;
    };

    static inline engine::Ref<SuppliesOpenManager> instance;

    std::string slotTemplate = "SlotBox";
    engine::Ref<engine::ui::Text> itemCnt;
    engine::Ref<engine::ui::ScrollView> scrollView;
    CurrentTab currentTab = CurrentTab::OpenSupplyBox;
    CurrentSubTab currentSubTab = CurrentSubTab::None;
    int selectedIndex = -1;
    int lastIndex = 0;
    SuppliesOpenItemList suppliesOpenItemList;
    /// Per put-away attempt, in first-appearance order: overflow and quantity to store by item.
    std::vector<std::pair<int, int>> itemQtyOverloadDic;
    std::vector<std::pair<int, int>> suppliesItemQtyDic;
    bool isAllHide = false;

    int TotalItemCount() const;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void FixedUpdate() override;

    void OnTouchConfirm();
    void AddItemSlot();
    void ToCommanderAllyMinionItem(bool isCheckNeeded);
    bool CheckIsItemQtyOverload();
    void CategorizeItems();
    void MakeItemSlot(int index);
    void SetItemInfo(ItemSlotManager& slot, int index, bool isShow);
    void SetItemCount();
    /// Gold the overflow of the current attempt sells for.
    long long OverflowGold() const;
    void ClearWork();

private:
    engine::Routine AllDestroyItem();
};

} // namespace inventory
