/*
 * Fills the panel of the current tab with one item's data and opens the dialogs for its buttons.
 * SetItemInfo is the entry point: it copies the tab and sub tab from InventoryTabManager,
 * remembers the item id and writes the widgets, with RecipeText building the ingredient lines. The
 * button handlers take no id of their own and work on the remembered one, so they do nothing until
 * SetItemInfo has run.
 */
#include "inventory/screen/ItemInfoManager.h"

#include "common/ShortMessage.h"
#include "engine/scene/StaticInstance.h"
#include "inventory/ItemText.h"
#include "data/GlobalState.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/modals/ModalItemBuyManager.h"
#include "inventory/modals/ModalItemLv1PlaceInfoManager.h"
#include "inventory/modals/ModalItemMixManager.h"
#include "inventory/modals/ModalItemSellManager.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/screen/MinionManager.h"
#include "shell/modals/ModalManager.h"

namespace inventory {

using data::GlobalState;

namespace {

// Only the exact word "item" picks the name texts; any other table word falls through to the
// descriptions.
std::string Text(const char* table, int id) {
    std::string t = table;
    if (t == "item") return text::Item(id);
    return text::Desc(id);
}

struct SlotPair {
    std::string key;
    int count;
};

template <class Row> std::vector<SlotPair> Six(const Row& r) {
    return {{r.SlotID1, r.SlotCount1}, {r.SlotID2, r.SlotCount2}, {r.SlotID3, r.SlotCount3},
            {r.SlotID4, r.SlotCount4}, {r.SlotID5, r.SlotCount5}, {r.SlotID6, r.SlotCount6}};
}
template <class Row> std::vector<SlotPair> Two(const Row& r) {
    return {{r.SlotID1, r.SlotCount1}, {r.SlotID2, r.SlotCount2}};
}
// Looks a key up without inserting it. The result points into the map itself, so it is good only
// while that entry stays there; null means the key is absent.
template <class Map> const typename Map::mapped_type* Find(const Map& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

} // namespace

void ItemInfoManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ItemInfoManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Picks the recipe table by tab and sub tab, then looks the item up by its Key. Commander recipes
// have two slots and unit recipes six. A combination without a table, or an item without a recipe,
// leaves the slot list empty and gives an empty string.
std::string ItemInfoManager::RecipeText(int id, CurrentTab tab, CurrentSubTab sub) {
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    std::vector<SlotPair> slots;
    if (tab == CurrentTab::CommanderUpgradeItems) {
        if (sub == CurrentSubTab::Food) {
            if (auto* r = Find(GlobalState::comFdDic, item.Key)) slots = Two(*r);
        } else if (sub == CurrentSubTab::Tool) {
            if (auto* r = Find(GlobalState::comToDic, item.Key)) slots = Two(*r);
        } else if (sub == CurrentSubTab::Skill) {
            if (auto* r = Find(GlobalState::comSkDic, item.Key)) slots = Two(*r);
        }
    } else if (tab == CurrentTab::UnitUpgradeItems) {
        if (sub == CurrentSubTab::Food) {
            if (auto* r = Find(GlobalState::minFdDic, item.Key)) slots = Six(*r);
        } else if (sub == CurrentSubTab::Tool) {
            if (auto* r = Find(GlobalState::minToDic, item.Key)) slots = Six(*r);
        }
    }
    std::string out;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& s = slots[i];
        std::string name;
        int held = 0;
        // An unused slot has an empty key. It keeps an empty name and a held count of 0 but still
        // yields a line, so the number of lines stays fixed per table.
        if (!s.key.empty()) {
            held = ItemSlotListUtil::GetItemCount(s.key);
            if (auto* ing = Find(GlobalState::itemInfoDic, s.key))
                name = Text("item", ing->NameID);
            else
                name = s.key;
        }
        // The last argument tells whether enough is held: with 2 held and 3 needed it is false,
        // with 3 held it is true.
        out += RecipeLine(name, s.count, held >= s.count);
        if (i + 1 < slots.size()) out += "\n";
    }
    return out;
}

void ItemInfoManager::SetItemInfo(int id) {
    if (InventoryTabManager::instance) {
        currentTab = InventoryTabManager::instance->currentTab;
        currentSubTab = InventoryTabManager::instance->currentSubTab;
    }
    // Stored before the panel check below, so the buttons follow the latest id even when no panel
    // is drawn for it.
    itemId = id;
    // Tab values 1 and 2 become panels 0 and 1; any other tab, or an id without a row, leaves the
    // widgets as they were. Each list is then checked for length and for null on its own, so a
    // panel may lack some widgets.
    const int panel = static_cast<int>(currentTab) - 1;
    const auto* found = data::RowOrNull(GlobalState::itemItemInfoDatas, id);
    if (panel < 0 || panel > 1 || !found) return;
    const auto& item = *found;
    auto p = static_cast<size_t>(panel);
    if (p < itemNames.size() && itemNames[p]) itemNames[p]->SetText(Text("item", item.NameID));
    if (p < itemSlots.size() && itemSlots[p]) {
        ItemSlotManager& slot = *itemSlots[p];
        slot.OnItemBoxShow(true);
        // The slot here is a plain picture of the item, so both counts and the mix mark are
        // switched off.
        slot.IsMixCountShow(false);
        slot.IsHaveCountShow(false);
        slot.SetImg(item.FileName);
        slot.SetLv(ItemSlotListUtil::GetItemLevel(id));
        slot.SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
    }
    if (p < descShortTexts.size() && descShortTexts[p])
        descShortTexts[p]->SetText(Text("desc", item.DescriptionID));
    if (p < descLongTexts.size() && descLongTexts[p])
        descLongTexts[p]->SetText(Text("desc", item.DetailDescriptionID));
    if (p < recipeTexts.size() && recipeTexts[p])
        recipeTexts[p]->SetText(RecipeText(id, currentTab, currentSubTab));
}

// The item's type and level decide, through OpeningFor, between the list of level 1 sources and
// the mix dialog; for any other answer nothing opens. The live tab is preferred to the copy made
// by SetItemInfo.
void ItemInfoManager::OnTouchMixBtn() {
    if (itemId < 0 || !data::HasRows(GlobalState::itemItemInfoDatas)) return;
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    const std::string level = ItemSlotListUtil::GetItemLevel(itemId);
    ItemOpening opening = OpeningFor(item.Type, level);
    const CurrentTab tab =
        InventoryTabManager::instance ? InventoryTabManager::instance->currentTab : currentTab;
    if (opening.what == ItemOpening::What::Lv1Sources) {
        // The callback keeps the tab by value and looks the grid up when it runs, so a grid that
        // no longer exists is skipped. The casts give both branches the common pointer type that
        // the conditional operator needs.
        ModalItemLv1PlaceInfoManager::OnOpenModal(itemId, nullptr, false, [tab] {
            ItemGridManager* grid = tab == CurrentTab::CommanderUpgradeItems
                                        ? static_cast<ItemGridManager*>(CommenderManager::instance.Get())
                                        : static_cast<ItemGridManager*>(MinionManager::instance.Get());
            if (grid) grid->ResetItemInfo(false);
        });
    } else if (opening.what == ItemOpening::What::Mix) {
        ModalItemMixManager::OnOpenModal(itemId, tab, opening.kind);
    }
}

void ItemInfoManager::OnCallBuyItemModal() {
    if (itemId < 0) return;
    ModalItemBuyManager::OnOpenModal(itemId, currentTab, -1);
}

// The sell dialog needs at least one held item; with a count of 0 the player gets a short message
// instead.
void ItemInfoManager::OnCallSellItemModal() {
    if (itemId < 0) return;
    if (ItemSlotListUtil::GetItemCount(itemId) > 0)
        ModalItemSellManager::OnOpenModal(itemId);
    else if (shell::ModalManager::instance)
        shell::ModalManager::instance->ShowShortMessage(common::Message::NothingToSell);
}

} // namespace inventory
