/*
 * Fills the sell dialog for one item, keeps the chosen quantity and its gold value in step with
 * the slider, and carries out the sale. OpenModal sets up the item, the slot and the slider range;
 * later slider changes go through WriteLabels, which recomputes the gold that OnSellItemToGold
 * pays. Selling and closing both end by hiding the dialog object, so OpenModal has to set the
 * state afresh for the next item.
 */
#include "inventory/modals/ModalItemSellManager.h"

#include "inventory/ItemText.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/InventoryTabManager.h"
#include "inventory/screen/ItemInfoManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/screen/MinionManager.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

#include <fmt/format.h>

namespace inventory {

using data::GlobalState;

// The id is stored before InitModal because a newly created dialog reads it in Start. A dialog
// that was already added is filled here directly instead.
void ModalItemSellManager::OnOpenModal(int itemId) {
    if (!shell::ModalManager::instance) return;
    sharedItemInfoId = itemId;
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(shell::Modal::ItemSell, isAlreadyAdded);
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalItemSellManager>()) m->OpenModal(itemId);
}

void ModalItemSellManager::Start() {
    OpenModal(sharedItemInfoId);
}

void ModalItemSellManager::OpenModal(int id) {
    if (id < 0 || !data::HasRows(GlobalState::itemItemInfoDatas)) return;
    // Taken at opening, since the sale uses it to pick the grid to refresh. Without an inventory
    // screen it is None and no grid is refreshed.
    currentTab = InventoryTabManager::instance ? InventoryTabManager::instance->currentTab : CurrentTab::None;
    itemInfoId = id;
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    ItemSlotManager* slot = nullptr;
    if (itemSlotRT) {
        // A slot already under the holder is reused and only an empty holder gets a copy of the
        // template, so repeated openings don't pile up slots.
        if (itemSlotRT->ChildCount() > 0) {
            slot = itemSlotRT->Child(0).Get<ItemSlotManager>();
        } else if (engine::Object* templ = engine::SceneLoader::Template(slotTemplate)) {
            engine::Object& copy = engine::World::Get().Instantiate(*templ, itemSlotRT.Get());
            copy.transform.Stretch();
            copy.SetActive(true);
            slot = copy.Get<ItemSlotManager>();
        }
    }
    itemTotalQty = ItemSlotListUtil::GetItemCount(id);
    if (slot) {
        slot->index = -9;
        slot->id = id;
        slot->tab = CurrentTab::None;
        slot->SetImg(item.FileName);
        slot->SetLv(ItemSlotListUtil::GetItemLevel(id));
        slot->SetHaveCount(itemTotalQty);
        slot->IsImageDim(itemTotalQty == 0);
        slot->IsMixCountShow(false);
        slot->IsHaveCountShow(true);
        slot->SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
        slot->OnItemBoxShow(true);
    }
    {
        if (itemName) itemName->SetText(text::Item(item.NameID));
        if (itemShortDesc) itemShortDesc->SetText(text::Desc(item.DescriptionID));
        if (btnTxtCancel) btnTxtCancel->SetText(text::Gui(1));
        if (btnTxtSell) btnTxtSell->SetText(text::Gui(96));
    }
    value = 1;
    if (slider) {
        // While filling is set, OnChangeItemQtySlider returns at once, so setting the range can't
        // overwrite value. With 7 held the slider runs from 1 to 7; with none held both ends are
        // 0.
        filling = true;
        slider->wholeNumbers = true;
        slider->min = itemTotalQty > 0 ? 1 : 0;
        slider->max = static_cast<float>(itemTotalQty);
        slider->SetValue(1, false);
        filling = false;
    }
    WriteLabels();
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemSellManager::WriteLabels() {
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemInfoId, "ItemItemInfo");
    // The cast comes before the multiplication so the product is computed in 64 bits: 50,000 gold
    // times 60,000 items is 3,000,000,000, more than a 32-bit int holds.
    goldToSell = static_cast<long long>(item.SaleGold) * value;
    if (itemQtyInfo) itemQtyInfo->SetText(SellQtyText(value, itemTotalQty));
    if (goldOfSlider) goldOfSlider->SetText(fmt::format("{} G", goldToSell));
}

void ModalItemSellManager::OnChangeItemQtySlider(float sliderValue) {
    if (filling || itemInfoId < 0) return;
    // The cast drops any fraction, so 3.7 becomes 3. The whole number is written back below if the
    // slider differs, with filling set so that the write can't re-enter this handler.
    value = static_cast<int>(sliderValue);
    WriteLabels();
    if (slider && slider->value != static_cast<float>(value)) {
        filling = true;
        slider->SetValue(static_cast<float>(value), false);
        filling = false;
    }
}

void ModalItemSellManager::OnSellItemToGold() {
    if (itemInfoId < 0 || !GlobalState::savedSlot || value <= 0) return;
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemInfoId, "ItemItemInfo");
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // WriteLabels computed goldToSell for the current value, so the payment equals the amount on
    // display.
    wallet.SetGoldCnt(wallet.GoldCnt() + goldToSell);
    ItemSlotListUtil::MinusItemCount(item.Key, value);
    // The refresh follows the deduction because ResetItemInfo reads the held counts again; the
    // other order would leave the old number in the grid.
    if (currentTab == CurrentTab::UnitUpgradeItems && MinionManager::instance)
        MinionManager::instance->ResetItemInfo(false);
    if (currentTab == CurrentTab::CommanderUpgradeItems && CommenderManager::instance)
        CommenderManager::instance->ResetItemInfo(false);
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::Gold);
}

void ModalItemSellManager::OnCloseModal() {
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace inventory
