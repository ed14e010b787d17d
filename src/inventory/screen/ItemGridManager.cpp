/*
 * Builds the slots of an item tab and fills them from the recipe tables. Start makes one slot per
 * recipe row for each sub-tab and passes it to SetItemInfo, which goes from row key to item to
 * held count and marks. ResetItemInfo repeats only that filling for the current sub-tab, so it
 * must be called after counts change or after the tab fields are switched. The slot's position in
 * its list is its row in the table, and the two must stay aligned.
 */
#include "inventory/screen/ItemGridManager.h"

#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/ItemSlotManager.h"

#include <set>

namespace inventory {

using data::GlobalState;

namespace {
// The loaded flag separates a missing table from one without rows, as both give an empty list.
template <class Table> std::vector<std::string> Keys(const Table& table, bool& loaded) {
    std::vector<std::string> keys;
    loaded = table.has_value();
    if (table)
        for (const auto& row : *table)
            keys.push_back(row.Key);
    return keys;
}
} // namespace

std::vector<std::string> ItemGridManager::RecipeKeys(CurrentTab tab, CurrentSubTab subTab, bool& loaded) {
    loaded = false;
    if (tab == CurrentTab::CommanderUpgradeItems) {
        if (subTab == CurrentSubTab::Food) return Keys(GlobalState::itemComFdDatas, loaded);
        if (subTab == CurrentSubTab::Tool) return Keys(GlobalState::itemComToDatas, loaded);
        if (subTab == CurrentSubTab::Skill) return Keys(GlobalState::itemComSkDatas, loaded);
    } else if (tab == CurrentTab::UnitUpgradeItems) {
        if (subTab == CurrentSubTab::Food) return Keys(GlobalState::itemMinFdDatas, loaded);
        if (subTab == CurrentSubTab::Tool) return Keys(GlobalState::itemMinToDatas, loaded);
    }
    // Reached by combinations without a table, such as the unit tab with Skill; loaded is then
    // still false.
    return {};
}

int ItemGridManager::SelectedIndex(CurrentSubTab subTab) const {
    auto it = selectedIndexDic.find(subTab);
    return it == selectedIndexDic.end() ? -1 : it->second;
}

// Matches by position in SubTabs, not by the enum's number. The result is null if the grid lacks
// the sub-tab, has too few scroll views or holds an empty reference there.
engine::ui::ScrollView* ItemGridManager::ScrollViewOf(CurrentSubTab subTab) const {
    auto subs = SubTabs();
    for (size_t i = 0; i < subs.size() && i < scrollViews.size(); ++i)
        if (subs[i] == subTab) return scrollViews[i].Get();
    return nullptr;
}

// Both grids copy the screen's current tab, so a grid's currentTab can name the other grid's tab.
// Code that needs its own tab uses GridTab.
void ItemGridManager::FixedUpdate() {
    if (!InventoryTabManager::instance) return;
    currentTab = InventoryTabManager::instance->currentTab;
    currentSubTab = InventoryTabManager::instance->currentSubTab;
}

void ItemGridManager::Start() {
    // Called by hand so the tab fields are current before the first fixed step.
    FixedUpdate();
    engine::Object* templ = engine::SceneLoader::Template(slotTemplate);
    for (CurrentSubTab sub : SubTabs()) {
        bool loaded = false;
        int total = static_cast<int>(RecipeKeys(GridTab(), sub, loaded).size());
        // A missing table still gets placeholder slots, 10 per sub-tab in the commander grid.
        // SetItemInfo finds no keys for them and leaves them unfilled.
        if (!loaded) total = MissingTableRows();
        totalItemCountDic[sub] = total;
        rowNum[sub] = 0;
        selectedIndexDic[sub] = 0;
        itemSlotList[sub].clear();
    }
    // Set before the template check, so that the sizing routines waiting for it go on even when no
    // slots can be made.
    built = true;
    if (!templ) return;
    for (CurrentSubTab sub : SubTabs()) {
        engine::ui::ScrollView* view = ScrollViewOf(sub);
        engine::Object* content = view && view->content ? view->content.Get() : nullptr;
        if (!content) continue;
        for (int i = 0; i < totalItemCountDic[sub]; ++i) {
            engine::Object& copy = engine::World::Get().Instantiate(*templ, content);
            // The first keeps the template's name, which the tutorial looks for; the rest are numbered.
            if (i > 0) copy.SetName(slotTemplate + std::to_string(i));
            copy.transform.SetLocalPosition({0, 0, 0});
            copy.SetActive(true);
            auto* slot = copy.Get<ItemSlotManager>();
            if (!slot) continue;
            itemSlotList[sub].push_back(slot);
            // Set here as well because SetItemInfo can return before it reaches its own
            // assignment.
            slot->tab = GridTab();
            SetItemInfo(*slot, i, GridTab(), sub, false);
        }
    }
}

void ItemGridManager::ResetItemInfo(bool isLight) {
    // A sub-tab without slots, such as None, gets an empty list here, and the loop does nothing.
    auto& slots = itemSlotList[currentSubTab];
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) SetItemInfo(*slots[i], static_cast<int>(i), currentTab, currentSubTab, isLight);
}

void ItemGridManager::SetItemInfo(ItemSlotManager& slot, int index, CurrentTab tab, CurrentSubTab subTab,
                                  bool isShow) {
    if (!GlobalState::savedSlot) return;
    // The light depends only on the tab on screen and comes before the lookups, so a slot whose
    // item isn't found can still light up.
    if (InventoryTabManager::instance && InventoryTabManager::instance->currentTab == GridTab() && isShow)
        slot.ShowLight();
    bool loaded = false;
    std::vector<std::string> keys = RecipeKeys(GridTab(), subTab, loaded);
    std::set<std::string> distinct(keys.begin(), keys.end());
    if (keys.empty() || index < 0 || index >= static_cast<int>(distinct.size())) return;
    auto item = GlobalState::itemInfoDic.find(keys[static_cast<size_t>(index)]);
    if (item == GlobalState::itemInfoDic.end()) return;
    const int id = item->second.ID;
    slot.id = id;
    slot.tab = tab;
    slot.subTab = subTab;
    slot.OnItemBoxShow(true);
    slot.index = index;
    slot.SetImg(item->second.FileName);
    const std::string level = ItemSlotListUtil::GetItemLevel(id);
    slot.SetLv(level);
    const int held = ItemSlotListUtil::GetItemCount(item->second.Key);
    slot.SetHaveCount(held);
    // The level is compared as text. For level "1" the mix check is skipped and the slot's mark is
    // left as it was.
    if (level != "1")
        slot.SetIsMixMark(ItemSlotListUtil::GetIsMix(id) ? ItemSlotManager::ItemMixType::Mixable
                                                         : ItemSlotManager::ItemMixType::NotMixable);
    slot.IsImageDim(held == 0);
    slot.IsMixCountShow(false);
    slot.IsHaveCountShow(true);
}

} // namespace inventory
