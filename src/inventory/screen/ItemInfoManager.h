#pragma once
/// ItemInfoManager: the panel beside each item grid: the selected item's name, descriptions and
/// recipe (ingredients short of their count are dimmed), with the mix, buy and sell buttons.
/// Index 0 of its lists is the commander tab's panel, 1 the unit tab's.

#include "engine/scene/Component.h"
#include "inventory/screen/ItemSlotManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "inventory/screen/InventoryTabs.h"

#include <string>
#include <vector>

namespace inventory {

class ItemInfoManager : public engine::Component {
public:
    static void Describe(engine::Type<ItemInfoManager>& type) {
        type.Field("itemSlots", &ItemInfoManager::itemSlots);
        type.Field("itemNames", &ItemInfoManager::itemNames);
        type.Field("descShortTexts", &ItemInfoManager::descShortTexts);
        type.Field("recipeTexts", &ItemInfoManager::recipeTexts);
        type.Field("descLongTexts", &ItemInfoManager::descLongTexts);
        type.Operation("OnTouchMixBtn", &ItemInfoManager::OnTouchMixBtn);
        type.Operation("OnCallBuyItemModal", &ItemInfoManager::OnCallBuyItemModal);
        type.Operation("OnCallSellItemModal", &ItemInfoManager::OnCallSellItemModal);
    }

    static inline engine::Ref<ItemInfoManager> instance;

    std::vector<engine::Ref<ItemSlotManager>> itemSlots;
    std::vector<engine::Ref<engine::ui::Text>> itemNames, descShortTexts, recipeTexts, descLongTexts;
    CurrentTab currentTab = CurrentTab::None;
    CurrentSubTab currentSubTab = CurrentSubTab::None;
    int itemId = -1;

    void Awake() override;
    void OnDestroy() override;

    void SetItemInfo(int id);
    /// The recipe text of an item as the panel of a tab shows it: one line per ingredient slot.
    static std::string RecipeText(int id, CurrentTab tab, CurrentSubTab subTab);
    void OnTouchMixBtn();
    void OnCallBuyItemModal();
    void OnCallSellItemModal();
};

} // namespace inventory
