/*
 * Fills and shows the dialog for one item. The static openers leave the request in shared fields,
 * because a new dialog reads them only when its Start runs, while one that already exists is
 * refilled at once. OpenModal turns the request into an item row, fills the slot, marks and texts,
 * and then activates the object. SetTextResize afterwards stacks the short text, the divider and
 * the long text, and gives the scroll content their total height.
 */
#include "inventory/modals/ModalItemInfoManager.h"

#include "inventory/ItemText.h"
#include "common/RewardMoment.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectLayout.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/supplies/SuppliesOpenManager.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

#include <cmath>
#include <fmt/format.h>

namespace inventory {

using data::GlobalState;

namespace {
constexpr int kInventoryScene = 3;
constexpr int kLevelCaption = 21; // the "Level" caption of the label table
bool OnInventoryScreen() {
    return engine::World::Get().ActiveScene().BuildIndex() == kInventoryScene;
}
// Takes the floor and moves an odd result up by one: 31.4 gives 32, and so does 32.9. The result
// can fall just short of the input, which the padding added by both callers covers.
float EvenCeil(float v) {
    int n = static_cast<int>(std::floor(v));
    return static_cast<float>(n % 2 == 0 ? n : n + 1);
}
} // namespace

void ModalItemInfoManager::OnOpenModal(int at, bool byId) {
    // A supplies position outside the list (an empty slot, or one emptied since) opens nothing.
    if (!byId) {
        if (!GlobalState::savedSlot) return;
        const auto& list = GlobalState::savedSlot->Inventory()->items.suppliesItemList;
        if (at < 0 || at >= static_cast<int>(list.Count())) return;
    }
    if (!shell::ModalManager::instance) return;
    // Stored before InitModal, since the Start of a new dialog has no other way to learn what was
    // asked for.
    index = at;
    isItemID = byId;
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(shell::Modal::ItemInfo, isAlreadyAdded);
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalItemInfoManager>()) m->OpenModal();
}

void ModalItemInfoManager::OnOpenPrize(int itemId) {
    // Read by the fill: at once for a dialog already made, at its start for a new one.
    showAsPrize = true;
    OnOpenModal(itemId, true);
}

void ModalItemInfoManager::Start() {
    HideMarks();
    // Read before the first SetTextResize, which writes this height back on each run. Without a
    // divider the default stays.
    if (itemDescDivider) descDividerHeight = itemDescDivider->transform.sizeDelta.y;
    OpenModal();
    // OpenModal skips the resize while isRevisit is false, so the first opening is measured here
    // and later ones inside OpenModal.
    SetTextResize();
    isRevisit = true;
}

void ModalItemInfoManager::OnDisable() {
    HideMarks();
}

void ModalItemInfoManager::HideMarks() {
    for (auto& g : goods)
        if (g) g->SetActive(false);
    for (auto& u : units)
        if (u) u->SetActive(false);
}

void ModalItemInfoManager::OpenModal() {
    // On the inventory scene the dialog stays only while the supply box tab is current; on other
    // scenes the tab is not looked at.
    if (OnInventoryScreen() && InventoryTabManager::instance &&
        InventoryTabManager::instance->currentTab != CurrentTab::OpenSupplyBox) {
        OnCloseModal();
        return;
    }
    // The index is either an item id or a list position. Position 2 in a list of 40, 12, 7 gives
    // id 7. The range is tested again because the list may have shrunk between the request and a
    // new dialog's Start.
    int id = index;
    if (!isItemID) {
        if (!GlobalState::savedSlot) return;
        const auto& list = GlobalState::savedSlot->Inventory()->items.suppliesItemList;
        if (index < 0 || index >= static_cast<int>(list.Count())) {
            object().SetActive(false);
            return;
        }
        id = list[static_cast<size_t>(index)];
    }
    const auto* found = data::RowOrNull(GlobalState::itemItemInfoDatas, id);
    if (!found) return;
    const auto& item = *found;
    common::VexilUtil::DebugLog(
        fmt::format("획득한 아이템 : {0}, 타입: {1}", item.Key, data::EnumName(item.Type)));
    if (OnInventoryScreen() && SuppliesOpenManager::instance)
        SuppliesOpenManager::instance->selectedIndex = -1;
    const std::string level = ItemSlotListUtil::GetItemLevel(id);
    if (itemSlot) {
        itemSlot->OnItemBoxShow(true);
        itemSlot->index = -9;
        itemSlot->tab = CurrentTab::None;
        itemSlot->SetImg(item.FileName);
        itemSlot->SetLv(level);
        itemSlot->IsMixCountShow(false);
        itemSlot->IsHaveCountShow(false);
        itemSlot->SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
        itemSlot->IsImageDim(false);
    }
    if (itemLvl) itemLvl->SetText(fmt::format("{} {}", text::Label(kLevelCaption), level));
    // A prize (the shop's gold machine) jumps out of its slot with rays and twinkles.
    if (showAsPrize) {
        // Cleared before the burst is looked up, so the request counts for one fill even where the
        // layout has no burst.
        showAsPrize = false;
        if (engine::Object* burst = object().FindDeep("prizeBurst"))
            if (auto* moment = burst->Get<common::RewardMoment>()) {
                moment->Show("item/" + item.FileName);
                shell::AudioManager::Play(data::SFXKeyEnumData::AttendanceRewardItemGet);
            }
    }
    // The dialog is reused, so marks left by the previous item go first, including entries beyond
    // the five set below.
    HideMarks();
    ItemCategories c = CategoriesFor(item.Type);
    auto mark = [](std::vector<engine::Ref<engine::Object>>& list, size_t i, bool on) {
        if (i < list.size() && list[i]) list[i]->SetActive(on);
    };
    mark(units, 0, c.allyMinion);
    mark(units, 1, c.commander);
    mark(goods, 0, c.food);
    mark(goods, 1, c.tool);
    mark(goods, 2, c.weapon);
    {
        if (itemName) itemName->SetText(text::Item(item.NameID));
        if (itemShortDesc) itemShortDesc->SetText(text::Desc(item.DescriptionID));
        if (itemLongDesc) itemLongDesc->SetText(text::Desc(item.DetailDescriptionID));
        if (btnTxtOK) btnTxtOK->SetText(text::Gui(0));
    }
    object().SetActive(true);
    if (isRevisit) SetTextResize();
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

// Places the three parts from the top down, as negative y. With padding 14 and a divider of 10, a
// short text of 51 becomes 66, the divider sits at -66 and the long text at -90. A long text of
// 120 becomes 134, and the content is 66 + 10 + 134 = 210, just where the long text ends.
void ModalItemInfoManager::SetTextResize() {
    if (!itemShortDesc || !itemLongDesc || !itemDescDivider || !itemDescScrollRT) return;
    // A dialog made this frame has no rects yet; the texts are measured at their real width.
    if (object().Parent()) engine::ui::RectLayout::LayoutChildren(*object().Parent());
    const float shortH = EvenCeil(itemShortDesc->PreferredHeight() + descPadding);
    auto& s = itemShortDesc->object().transform;
    s.SetSizeDelta({s.sizeDelta.x, shortH});
    s.SetAnchoredPosition({s.anchoredPosition.x, 0});
    auto& d = itemDescDivider->transform;
    d.SetAnchoredPosition({d.anchoredPosition.x, -shortH});
    d.SetSizeDelta({d.sizeDelta.x, descDividerHeight});
    auto& lt = itemLongDesc->object().transform;
    lt.SetAnchoredPosition({lt.anchoredPosition.x, -(descDividerHeight + shortH + descPadding)});
    const float longH = EvenCeil(itemLongDesc->PreferredHeight() + descPadding);
    lt.SetSizeDelta({lt.sizeDelta.x, longH});
    auto& c = itemDescScrollRT->transform;
    c.SetSizeDelta({c.sizeDelta.x, shortH + descDividerHeight + longH});
}

void ModalItemInfoManager::OnCloseModal() {
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace inventory
