/*
 * Keeps a grid of slots in step with the saved supplies list and moves that list into the
 * inventory. Start builds the slots and fills those that have a saved item, and AddItemSlot fills
 * one more after a draw. The confirm button leads to ToCommanderAllyMinionItem, which splits the
 * items into a part to store and an overflow, then either asks about the sale or stores and
 * clears. The split lives in two member lists that are valid for one attempt, so
 * CheckIsItemQtyOverload has to run before CategorizeItems or OverflowGold.
 */
#include "inventory/supplies/SuppliesOpenManager.h"

#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/supplies/ModalConfirmManager.h"
#include "inventory/supplies/ModalItemOrganizeManager.h"
#include "inventory/supplies/SupplyRules.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/modals/ModalManager.h"

#include <fmt/format.h>

namespace inventory {

using data::GlobalState;
using data::TypeEnumData;

namespace {
// Row 1 holds the grid size and row 0 the holding maximum; the fallback serves when the row is
// missing.
int DefaultValue(int row, int fallback) {
    const auto* found = data::RowOrNull(GlobalState::itemDefaultValue, row);
    return found ? static_cast<int>(found->Value) : fallback;
}
// Null while there is no save slot, so callers test the pointer before using it.
save::ObservableList<int>* Supplies() {
    return GlobalState::savedSlot ? &GlobalState::savedSlot->Inventory()->items.suppliesItemList : nullptr;
}
} // namespace

int SuppliesOpenManager::TotalItemCount() const {
    return suppliesOpenItemList.totalItemCount;
}

void SuppliesOpenManager::Awake() {
    engine::ClaimInstance(instance, this);
    // Set here as well as in Start, so that TotalItemCount can answer before Start has run.
    suppliesOpenItemList.totalItemCount = DefaultValue(1, 0);
}

void SuppliesOpenManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void SuppliesOpenManager::FixedUpdate() {
    if (!InventoryTabManager::instance) return;
    currentTab = InventoryTabManager::instance->currentTab;
    currentSubTab = InventoryTabManager::instance->currentSubTab;
}

void SuppliesOpenManager::Start() {
    // Called directly so that the tab fields are up to date before the first fixed step.
    FixedUpdate();
    suppliesOpenItemList.itemCnt = itemCnt;
    suppliesOpenItemList.scrollView = scrollView;
    suppliesOpenItemList.itemSlotList.clear();
    ClearWork();
    suppliesOpenItemList.totalItemCount = DefaultValue(1, 0);
    selectedIndex = -1;
    // Has to be set before the loop, because MakeItemSlot fills only indexes below it: with 5
    // saved items, slots 0 to 4 get an item and the others stay empty.
    lastIndex = Supplies() ? static_cast<int>(Supplies()->Count()) : 0;
    for (int i = 0; i < suppliesOpenItemList.totalItemCount; ++i)
        MakeItemSlot(i);
    SetItemCount();
}

void SuppliesOpenManager::MakeItemSlot(int index) {
    engine::Object* templ = engine::SceneLoader::Template(slotTemplate);
    if (!templ || !scrollView || !scrollView->content) return;
    engine::Object& copy = engine::World::Get().Instantiate(*templ, scrollView->content.Get());
    if (index > 0) copy.SetName(slotTemplate + std::to_string(index));
    copy.transform.SetLocalPosition({0, 0, 0});
    copy.SetActive(true);
    auto* slot = copy.Get<ItemSlotManager>();
    if (!slot) return;
    slot->tab = CurrentTab::OpenSupplyBox;
    // The box starts hidden; SetItemInfo shows it again for a slot that has an item.
    slot->OnItemBoxShow(false);
    // Appended in index order, which lets AddItemSlot find a slot by its position.
    suppliesOpenItemList.itemSlotList.push_back(slot);
    if (index < lastIndex) SetItemInfo(*slot, index, false);
}

// isShow marks a fresh draw: AddItemSlot passes true to light the slot, while MakeItemSlot passes
// false when it restores saved items.
void SuppliesOpenManager::SetItemInfo(ItemSlotManager& slot, int index, bool isShow) {
    if (isShow) slot.ShowLight();
    auto* list = Supplies();
    // An index outside the saved list leaves the item box as it was.
    if (!list || list->Count() == 0 || index < 0 || index >= static_cast<int>(list->Count())) return;
    const int id = (*list)[static_cast<size_t>(index)];
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    slot.OnItemBoxShow(true);
    slot.index = index;
    // Supplies slots always belong to the supplies tab, whichever tab shows when a box finishes,
    // so that the put-away clears them.
    slot.tab = CurrentTab::OpenSupplyBox;
    slot.subTab = CurrentSubTab::None;
    slot.id = id;
    slot.SetImg(item.FileName);
    const std::string level = ItemSlotListUtil::GetItemLevel(id);
    slot.SetLv(level);
    slot.IsMixCountShow(false);
    slot.IsHaveCountShow(false);
    slot.SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
    slot.IsImageDim(false);
}

void SuppliesOpenManager::SetItemCount() {
    // Written whatever tab shows, so a box finished elsewhere still counts.
    if (itemCnt) itemCnt->SetText(SuppliesCounterText(lastIndex, suppliesOpenItemList.totalItemCount));
}

// Expects the new item to be at the end of the saved list already. The count is read afresh and
// the newest item sits at count - 1, so with 7 saved items slot 6 is filled.
void SuppliesOpenManager::AddItemSlot() {
    auto* list = Supplies();
    lastIndex = list ? static_cast<int>(list->Count()) : 0;
    common::VexilUtil::DebugLog(
        fmt::format("last : {0}, total {1}", lastIndex, suppliesOpenItemList.totalItemCount));
    if (lastIndex > suppliesOpenItemList.totalItemCount || lastIndex <= 0) return;
    auto& slots = suppliesOpenItemList.itemSlotList;
    if (static_cast<size_t>(lastIndex - 1) < slots.size() && slots[static_cast<size_t>(lastIndex - 1)])
        SetItemInfo(*slots[static_cast<size_t>(lastIndex - 1)], lastIndex - 1, true);
    SetItemCount();
    if (scrollView) {
        // The grid takes as many columns as its width holds, so the newest find's row is counted in them.
        const auto* grid =
            scrollView->content ? scrollView->content->Get<engine::ui::LayoutGroup>() : nullptr;
        scrollView->SetVerticalPosition(SuppliesScrollFor(lastIndex, suppliesOpenItemList.totalItemCount,
                                                          grid ? grid->GridColumns() : 6));
    }
}

void SuppliesOpenManager::OnTouchConfirm() {
    // lastIndex is a count here, so 0 means that no supplies are waiting.
    if (lastIndex == 0) {
        if (shell::ModalManager::instance)
            shell::ModalManager::instance->ShowShortMessage(common::Message::NothingToPutAway);
        return;
    }
    if (shell::AnalyticsManager::instance) shell::AnalyticsManager::instance->OnSetInventoryReceiveItems();
    ToCommanderAllyMinionItem(true);
}

// Starts from empty lists, so a second call for the same supplies, such as the one in
// ModalConfirmManager::OnConfirm, does not add up. With a maximum of 99, 97 held and 5 drawn, 2 go
// to the store list and 3 to the overflow list. An item without overflow gets a store entry only.
bool SuppliesOpenManager::CheckIsItemQtyOverload() {
    ClearWork();
    auto* list = Supplies();
    if (!list) return false;
    std::vector<int> ids;
    for (size_t i = 0; i < list->Count(); ++i)
        ids.push_back((*list)[i]);
    const int max = DefaultValue(0, 99);
    auto lines = PlanPutAway(
        ids, max,
        [](int id) -> std::optional<int> {
            const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
            auto* counts = save::Inventory::CountsFor(item.Type);
            // Without an entry the item counts as not held, and PlanPutAway then stores the full
            // number without testing the maximum.
            if (!counts || !counts->ContainsKey(id)) return std::nullopt;
            return (*counts)[id];
        },
        [](int id) {
            // These two types take no part in the maximum test and are stored whole.
            auto type = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo").Type;
            return type != TypeEnumData::CommanderGift && type != TypeEnumData::CommonSupplies;
        });
    bool any = false;
    for (auto& line : lines) {
        suppliesItemQtyDic.emplace_back(line.itemId, line.store);
        if (line.overflow > 0) {
            itemQtyOverloadDic.emplace_back(line.itemId, line.overflow);
            any = true;
        }
    }
    return any;
}

// Works on the overflow list as it stands, so it returns 0 after a clear. An overflow of 3 at a
// SaleGold of 200 adds 600; the cast makes the product a long long.
long long SuppliesOpenManager::OverflowGold() const {
    long long gold = 0;
    for (auto& [id, qty] : itemQtyOverloadDic)
        gold +=
            static_cast<long long>(data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo").SaleGold) *
            qty;
    return gold;
}

void SuppliesOpenManager::ClearWork() {
    itemQtyOverloadDic.clear();
    suppliesItemQtyDic.clear();
}

void SuppliesOpenManager::CategorizeItems() {
    for (size_t i = 0; i < suppliesItemQtyDic.size(); ++i) {
        auto [id, qty] = suppliesItemQtyDic[i];
        const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
        // The last argument is true while more lines follow: three lines pass true, true, false.
        save::Inventory::SetItemQty(item.Type, id, qty, i + 1 < suppliesItemQtyDic.size());
    }
}

// The confirm button passes true; ModalConfirmManager::OnConfirm passes false once the sale is
// agreed. With false the overflow is neither offered nor paid for here, and the notice is left to
// the caller, but the split is still counted again.
void SuppliesOpenManager::ToCommanderAllyMinionItem(bool isCheckNeeded) {
    const bool overflow = CheckIsItemQtyOverload();
    // Returning here keeps the saved supplies and both lists, and the dialog needs the overflow
    // list to show its gold.
    if (isCheckNeeded && overflow) {
        ModalConfirmManager::OnOpenModal(ModalConfirmManager::ConfirmType::GoldExchange);
        return;
    }
    CategorizeItems();
    StartRoutine(AllDestroyItem());
    if (isCheckNeeded)
        if (auto* notice = ModalItemOrganizeManager::SetInitModal()) {
            notice->organizeType = ModalItemOrganizeManager::OrganizeType::Organized;
            notice->OpenOrganizedModal(-1);
        }
    if (auto* list = Supplies()) list->Clear();
    // The split may go only now that CategorizeItems has read it.
    ClearWork();
    lastIndex = 0;
    SetItemCount();
}

engine::Routine SuppliesOpenManager::AllDestroyItem() {
    isAllHide = true;
    // Every shown slot fades out on the flag; the grid keeps its slots, so the wait is for the
    // last shown item to go.
    co_await engine::Until([this] {
        // A missing slot, or one without an item box, counts as gone and cannot hold up the wait.
        for (auto& slot : suppliesOpenItemList.itemSlotList)
            if (slot && slot->itemBox && slot->itemBox->ActiveSelf()) return false;
        return true;
    });
    // Lowered after the wait, so that slots filled later do not fade out too.
    isAllHide = false;
}

} // namespace inventory
