/*
 * Draws one item square and reacts to touches on it. Setters switch the parts on and off, and each
 * skips a part that is not bound. Update polls every frame: a grid slot compares its index with
 * its grid's selection, and a supplies slot watches the shared isAllHide flag to start its fade. A
 * touch writes the selection into the grid, and the frames follow on the next Update.
 */
#include "inventory/screen/ItemSlotManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/modals/ModalItemInfoManager.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/MinionManager.h"
#include "inventory/screen/ItemInfoManager.h"
#include "inventory/supplies/SuppliesOpenManager.h"
#include "shell/modals/ModalManager.h"

namespace inventory {

namespace {
// Alpha lost per step. From 1 it takes 12 steps to reach zero or below (11 steps leave 0.01),
// which at 0.01 s a step is about 0.12 s.
constexpr float kFlashSpeed = 0.09f;
constexpr int kInventoryScene = 3;

// Tabs without an item grid give null, and so does a grid that has no instance yet; callers test
// the result.
ItemGridManager* GridOf(CurrentTab tab) {
    if (tab == CurrentTab::CommanderUpgradeItems) return CommenderManager::instance.Get();
    if (tab == CurrentTab::UnitUpgradeItems) return MinionManager::instance.Get();
    return nullptr;
}
} // namespace

void ItemSlotManager::OnEnable() {
    // isFirst is cleared only when the slot already has a grid position. A slot enabled before its
    // index is set therefore keeps its one flash for a later enable.
    if (tab != CurrentTab::OpenSupplyBox && isFirst && index >= 0) {
        isFirst = false;
        ShowLight();
    }
}

void ItemSlotManager::OnDisable() {
    // Clearing the flag lets Update start a new hide after the slot is enabled again, even if the
    // last fade did not reach its end.
    fading = false;
    if (flash) flash->object().SetActive(false);
}

void ItemSlotManager::Update() {
    if (index >= 0 && selected) {
        if (ItemGridManager* grid = GridOf(tab)) selected->SetActive(grid->SelectedIndex(subTab) == index);
    }
    // Runs after the selection test so that it wins: a slot with a hidden item box shows no frame,
    // even at the selected index.
    if (selected && itemBox && !itemBox->ActiveSelf()) selected->SetActive(false);
    // CoFade raises fading for a hide, which keeps later frames from starting a second one while
    // isAllHide is still set.
    if (tab == CurrentTab::OpenSupplyBox && itemBox && itemBox->ActiveSelf() && !fading &&
        SuppliesOpenManager::instance && SuppliesOpenManager::instance->isAllHide)
        HideLight();
}

void ItemSlotManager::OnItemBoxShow(bool shown) {
    if (itemBox) itemBox->SetActive(shown);
}

void ItemSlotManager::IsMixCountShow(bool shown) {
    if (mixCnt) mixCnt->SetActive(shown);
}

void ItemSlotManager::IsHaveCountShow(bool shown) {
    if (countBox) countBox->SetActive(shown);
}

// Both images get the same sprite, so IsImageDim can change the look by switching itemImgOn alone.
void ItemSlotManager::SetImg(const std::string& fileName) {
    const std::string sprite = "item/" + fileName;
    if (itemImg) itemImg->SetSprite(sprite);
    if (itemImgOn) itemImgOn->SetSprite(sprite);
}

void ItemSlotManager::SetLv(const std::string& text) {
    if (level) level->SetText(text);
}

void ItemSlotManager::SetHaveCount(int count) {
    if (haveCntText) haveCntText->SetText(std::to_string(count));
}

void ItemSlotManager::SetMixCount(int count, int colour) {
    if (mixCntText) mixCntText->SetText(MixCountText(count, colour));
}

void ItemSlotManager::SetIsMixMark(ItemMixType type) {
    if (!mixMark) return;
    engine::Object* on = mixMark->Find("On");
    engine::Object* off = mixMark->Find("Off");
    switch (type) {
    case ItemMixType::Normal:
        mixMark->SetActive(false);
        break;
    case ItemMixType::Mixable:
        mixMark->SetActive(true);
        if (on) on->SetActive(true);
        if (off) off->SetActive(false);
        break;
    case ItemMixType::NotMixable:
        mixMark->SetActive(true);
        if (off) off->SetActive(true);
        if (on) on->SetActive(false);
        break;
    }
}

void ItemSlotManager::IsImageDim(bool dim) {
    if (itemImgOn) itemImgOn->object().SetActive(!dim);
    // In the inventory scene itemTap is left untouched; elsewhere it is shown exactly when the
    // icon is dimmed.
    if (itemTap && engine::World::Get().ActiveScene().BuildIndex() != kInventoryScene)
        itemTap->SetActive(dim);
}

void ItemSlotManager::ShowLight() {
    if (object().ActiveInHierarchy()) StartRoutine(CoFade(true, kFlashSpeed));
}

void ItemSlotManager::HideLight() {
    if (object().ActiveInHierarchy()) StartRoutine(CoFade(false, kFlashSpeed));
}

// The flash runs from full to zero alpha in both directions; show decides only what happens at the
// end. A hide then switches off the item box and the frame.
engine::Routine ItemSlotManager::CoFade(bool show, float speed) {
    fading = !show;
    co_await engine::Until([this] { return static_cast<bool>(flash); });
    flash->object().SetActive(true);
    engine::Color colour = flash->color;
    colour.a = 1;
    while (colour.a > 0) {
        colour.a -= speed;
        flash->color = colour;
        co_await engine::Seconds(0.01f);
    }
    flash->object().SetActive(false);
    if (!show) {
        OnItemBoxShow(false);
        if (selected) selected->SetActive(false);
    }
    // The flag is shared by all slots, so the first fade to end clears it; hides already running
    // still finish.
    if (SuppliesOpenManager::instance && SuppliesOpenManager::instance->isAllHide)
        SuppliesOpenManager::instance->isAllHide = false;
    fading = false;
}

void ItemSlotManager::OnTouchSlot() {
    if (tab == CurrentTab::UnitUpgradeItems || tab == CurrentTab::CommanderUpgradeItems) {
        // The grid's selection is set first, then the info panel is filled with this slot's item.
        if (ItemGridManager* grid = GridOf(tab)) grid->SetSelectedIndex(subTab, index);
        if (ItemInfoManager::instance) ItemInfoManager::instance->SetItemInfo(id);
        return;
    }
    // Supplies slots pass their position, not the item id, and the dialog must be registered with
    // the modal manager.
    if (tab == CurrentTab::OpenSupplyBox && InventoryTabManager::instance &&
        InventoryTabManager::instance->currentTab == CurrentTab::OpenSupplyBox &&
        shell::ModalManager::instance && shell::ModalManager::instance->modals.count(shell::Modal::ItemInfo))
        ModalItemInfoManager::OnOpenModal(index, false);
}

} // namespace inventory
