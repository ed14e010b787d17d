/*
 * Drives which tab and sub-tab of the inventory screen is visible and keeps the grids and the info
 * panel in step with it. A main tab touch hides the views of both item grids, prepares the chosen
 * one and passes through SwitchSubTab to open its food sub-tab; a sub-tab touch enters
 * SwitchSubTab directly. Separately, Start launches one sizing routine per scroll view, which for
 * item grids waits until the grid has set up its tables. The current tab and sub-tab kept here are
 * also what the grids copy in their FixedUpdate.
 */
#include "inventory/screen/InventoryTabManager.h"

#include "engine/scene/StaticInstance.h"
#include "inventory/modals/ModalInvenHelpManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/ItemInfoManager.h"
#include "inventory/screen/MinionManager.h"
#include "inventory/supplies/SuppliesOpenManager.h"
#include "shell/audio/AudioManager.h"

namespace inventory {

using data::GlobalState;

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
void ShowOn(const engine::Ref<engine::Object>& button, bool shown) {
    if (!button) return;
    if (engine::Object* on = button->Find("On")) on->SetActive(shown);
}

// The first match wins, so the order of the tests matters: a name holding both "SK" and "TO"
// counts as Skill. A name with none of the marks gives None, for which there is no recipe table.
CurrentSubTab SubTabFromName(const std::string& name) {
    if (name.find("SK") != std::string::npos) return CurrentSubTab::Skill;
    if (name.find("TO") != std::string::npos) return CurrentSubTab::Tool;
    if (name.find("FD") != std::string::npos) return CurrentSubTab::Food;
    return CurrentSubTab::None;
}

// The item shown in the panel when a grid's sub-tab opens: its first recipe row's item.
void ShowFirstItem(CurrentTab tab, CurrentSubTab sub) {
    // With no recipe rows, an unknown item key or no info panel this does nothing, and the panel
    // keeps what it showed.
    bool loaded = false;
    auto keys = ItemGridManager::RecipeKeys(tab, sub, loaded);
    if (keys.empty()) return;
    auto item = GlobalState::itemInfoDic.find(keys.front());
    if (item == GlobalState::itemInfoDic.end() || !ItemInfoManager::instance) return;
    ItemInfoManager::instance->SetItemInfo(item->second.ID);
}

} // namespace

void InventoryTabManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void InventoryTabManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Hands its argument back unchanged, so a caller can log and leave in a single if.
bool InventoryTabManager::IsDataErrorLog(bool isError) {
    if (isError) common::VexilUtil::DebugLog("로딩씬에서 데이터를 불러와야 합니다.");
    return isError;
}

// Accepts null, which lets callers pass the result of ScrollViewOf unchecked.
void InventoryTabManager::SetTopMoveScroll(engine::ui::ScrollView* view) {
    if (view) view->SetVerticalPosition(1);
}

void InventoryTabManager::Start() {
    currentTab = CurrentTab::OpenSupplyBox;
    currentSubTab = CurrentSubTab::None;
    for (auto& view : scrollViews) {
        if (!view) continue;
        // The tab is the content object holding the view: the last of the tab contents above it.
        int tab = 0;
        // There is no break, so a later match replaces an earlier one. A view under none of the
        // contents keeps 0 and is sized as the supplies list.
        for (size_t t = 0; t < itemLists.size(); ++t)
            if (itemLists[t] && view->object().IsDescendantOf(*itemLists[t])) tab = static_cast<int>(t);
        CurrentSubTab sub = tab == 0 ? CurrentSubTab::None : SubTabFromName(view->object().Name());
        int count = 0;
        if (tab == 0) {
            count = SuppliesOpenManager::instance ? SuppliesOpenManager::instance->TotalItemCount() : 0;
        } else {
            bool loaded = false;
            count = static_cast<int>(
                ItemGridManager::RecipeKeys(static_cast<CurrentTab>(tab), sub, loaded).size());
        }
        StartRoutine(CoSizeGrid(view, tab, sub, count));
    }
}

engine::Routine InventoryTabManager::CoSizeGrid(engine::Ref<engine::ui::ScrollView> view, int tab,
                                                CurrentSubTab sub, int count) {
    ItemGridManager* grid = tab == 1   ? static_cast<ItemGridManager*>(CommenderManager::instance.Get())
                            : tab == 2 ? static_cast<ItemGridManager*>(MinionManager::instance.Get())
                                       : nullptr;
    // The grid's Start resets rowNum to 0 before it sets built, so a row count stored earlier
    // would be lost. A missing grid ends the wait at once.
    if (tab != 0) co_await engine::Until([grid] { return !grid || grid->built; });
    if (!view || !view->content) co_return;
    auto* layout = view->content->Get<engine::ui::LayoutGroup>();
    if (!layout) co_return;
    const int rows = GridRows(count, layout->ColumnCount());
    if (grid) grid->rowNum[sub] = rows;
    if (tab == 0 && SuppliesOpenManager::instance)
        SuppliesOpenManager::instance->suppliesOpenItemList.rowNum = rows;
    // The vertical part of spacing2 wins when it is set; 0 there falls back to the single spacing
    // value.
    const float spacing = layout->spacing2.y != 0 ? layout->spacing2.y : layout->spacing;
    // Cells are made square from their width, which is why the content height below is computed
    // from cell.x.
    layout->cell.y = layout->cell.x;
    auto& rect = view->content->transform;
    rect.SetSizeDelta({rect.sizeDelta.x, GridContentHeight(layout->cell.x, spacing, rows)});
}

void InventoryTabManager::OnTouchTab(int index) {
    const auto tab = static_cast<CurrentTab>(index);
    if (tab == currentTab) return;
    currentTab = tab;
    // Both grids are cleared, whichever was open, so that only the view activated afterwards can
    // be visible.
    for (auto* grid : {static_cast<ItemGridManager*>(CommenderManager::instance.Get()),
                       static_cast<ItemGridManager*>(MinionManager::instance.Get())})
        if (grid)
            for (auto& view : grid->scrollViews)
                if (view) view->object().SetActive(false);
    if (tab == CurrentTab::UnitUpgradeItems || tab == CurrentTab::CommanderUpgradeItems) {
        const bool commander = tab == CurrentTab::CommanderUpgradeItems;
        const bool empty = commander ? !data::HasRows(GlobalState::itemComFdDatas)
                                     : !data::HasRows(GlobalState::itemMinFdDatas);
        if (IsDataErrorLog(empty)) return;
        currentSubTab = CurrentSubTab::Food;
        ItemGridManager* grid = commander ? static_cast<ItemGridManager*>(CommenderManager::instance.Get())
                                          : static_cast<ItemGridManager*>(MinionManager::instance.Get());
        if (grid) {
            if (auto* food = grid->ScrollViewOf(CurrentSubTab::Food)) food->object().SetActive(true);
            // ResetItemInfo picks its slots by these two fields. FixedUpdate would copy them only
            // at a later step, so they are set before the call.
            grid->currentTab = tab;
            grid->currentSubTab = CurrentSubTab::Food;
            grid->SetSelectedIndex(CurrentSubTab::Food, 0);
            grid->ResetItemInfo(false);
        }
        // Sub-tab 1 is Food. This call also lights the sub-tab button and hides the grid's other
        // views.
        if (commander)
            OnTouchCommanderSubTab(1);
        else
            OnTouchMinionSubTab(1);
        ShowFirstItem(tab, CurrentSubTab::Food);
        if (grid) SetTopMoveScroll(grid->ScrollViewOf(CurrentSubTab::Food));
    } else if (tab == CurrentTab::OpenSupplyBox) {
        currentSubTab = CurrentSubTab::None;
        if (auto* supplies = SuppliesOpenManager::instance.Get()) {
            supplies->currentTab = tab;
            supplies->currentSubTab = CurrentSubTab::None;
            supplies->selectedIndex = 0;
            SetTopMoveScroll(supplies->suppliesOpenItemList.scrollView.Get());
        }
    }
    // The three lists are matched by position: index 2 lights tabBtns[2] and shows itemLists[2]
    // and subInfos[2], and the others go off. The size checks allow contents and panels to be
    // fewer than buttons.
    for (size_t j = 0; j < tabBtns.size(); ++j) {
        const bool on = static_cast<int>(j) == index;
        ShowOn(tabBtns[j], on);
        if (j < itemLists.size()) Show(itemLists[j], on);
        if (j < subInfos.size()) Show(subInfos[j], on);
    }
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

void InventoryTabManager::OnTouchCommanderSubTab(int index) {
    SwitchSubTab(index, true);
}

void InventoryTabManager::OnTouchMinionSubTab(int index) {
    SwitchSubTab(index, false);
}

// Sub-tab numbers start at 1 because 0 is None, while the buttons count from 0: index 2 (Tool)
// lights buttons[1] and shows the Tool view. OnTouchTab relies on this method too, so it must
// leave the grid's tab, sub-tab and selection consistent by itself.
void InventoryTabManager::SwitchSubTab(int index, bool commander) {
    const auto sub = static_cast<CurrentSubTab>(index);
    currentSubTab = sub;
    auto& buttons = commander ? commanderSubTabBtns : minionSubTabBtns;
    ItemGridManager* grid = commander ? static_cast<ItemGridManager*>(CommenderManager::instance.Get())
                                      : static_cast<ItemGridManager*>(MinionManager::instance.Get());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool on = static_cast<int>(i) + 1 == index;
        ShowOn(buttons[i], on);
        if (grid)
            if (auto* view = grid->ScrollViewOf(static_cast<CurrentSubTab>(i + 1)))
                view->object().SetActive(on);
    }
    if (grid) SetTopMoveScroll(grid->ScrollViewOf(sub));
    const CurrentTab tab = commander ? CurrentTab::CommanderUpgradeItems : CurrentTab::UnitUpgradeItems;
    // The food table stands for the commander data as a whole here, whichever sub-tab was touched.
    // The buttons and views have already switched by this point.
    if (commander && IsDataErrorLog(!GlobalState::itemComFdDatas)) return;
    ShowFirstItem(tab, sub);
    if (grid) {
        grid->currentTab = tab;
        grid->currentSubTab = sub;
        grid->SetSelectedIndex(sub, 0);
        grid->ResetItemInfo(false);
    }
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

void InventoryTabManager::OnTouchHelp() {
    ModalInvenHelpManager::OnOpenModal();
}

} // namespace inventory
