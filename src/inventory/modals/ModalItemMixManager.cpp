/*
 * Mixes an item out of its ingredients and lets the player step down into an ingredient that has a
 * recipe itself. The outermost dialog comes from the modal manager and is reused; each deeper
 * level is a copy that holds its parent's background in parentsBg and gives it back on closing.
 * SetSlotItemInfo caches the recipe that the mix and step-down buttons work from. After stock
 * changes, SetItemInfoReset refills the active levels and the screens behind them.
 */
#include "inventory/modals/ModalItemMixManager.h"

#include "inventory/ItemText.h"
#include "common/RewardMoment.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/modals/ModalItemBuyManager.h"
#include "inventory/modals/ModalItemLv1PlaceInfoManager.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/ItemInfoManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/screen/MinionManager.h"
#include "save/Currency.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/allies/AllyMinionInfoManager.h"
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"

#include <fmt/format.h>

namespace inventory {

using data::GlobalState;

namespace {

std::string Gui(int id) {
    return text::Gui(id);
}

} // namespace

void ModalItemMixManager::OnOpenModal(int itemId, CurrentTab openedFrom, shell::Modal kind) {
    // Both fields are set before InitModal: a new dialog's Start reads the id, and the tab is
    // shared by all levels to decide which screens to refresh.
    sharedSelectedID = itemId;
    tab = openedFrom;
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(kind, isAlreadyAdded);
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalItemMixManager>()) m->SetSlotItemInfo(itemId, true);
}

void ModalItemMixManager::Start() {
    started = true;
    SetSlotItemInfo(sharedSelectedID, true);
}

void ModalItemMixManager::SetSlotItemInfo(int id, bool withSound) {
    // A closed dialog is only deactivated, so a reused one has to be switched on again here.
    if (!object().ActiveSelf()) object().SetActive(true);
    const auto* found = data::RowOrNull(GlobalState::itemItemInfoDatas, id);
    if (!found) return;
    const auto& item = *found;
    selectedID = id;
    // The three lists run in parallel by ingredient: whether enough is held, the item key and the
    // count needed. OnMixBtn spends from these copies, so they must be refilled whenever stock
    // changes.
    mixBoolList = ItemSlotListUtil::GetItemMixCntState(id);
    mixKeyList = ItemSlotListUtil::GetItemSlotKeys(id);
    cntList = ItemSlotListUtil::GetItemMixCntList(id);
    mixMoney = item.MixGold;
    if (moneyText) moneyText->SetText(std::to_string(mixMoney));
    const std::string level = ItemSlotListUtil::GetItemLevel(id);
    if (mainSlot) {
        mainSlot->tab = tab;
        mainSlot->SetLv(level);
        mainSlot->SetHaveCount(ItemSlotListUtil::GetItemCount(item.Key));
        mainSlot->SetImg(item.FileName);
        mainSlot->OnItemBoxShow(true);
        mainSlot->IsHaveCountShow(true);
        mainSlot->IsMixCountShow(false);
        mainSlot->SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
        mainSlot->IsImageDim(false);
    }
    if (title) title->SetText("Lv " + level + " " + text::Item(item.NameID));
    if (txtItemDesc) txtItemDesc->SetText(text::Desc(item.DescriptionID));
    if (btnTxtBuy) btnTxtBuy->SetText(Gui(2));
    if (btnTxtMix) btnTxtMix->SetText(Gui(97));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        ItemSlotManager& slot = *slots[i];
        // A place beyond the recipe and a key with no item both end as end(). With 4 places and 2
        // ingredients, places 2 and 3 are emptied.
        auto ing = i < mixKeyList.size() ? GlobalState::itemInfoDic.find(mixKeyList[i])
                                         : GlobalState::itemInfoDic.end();
        if (ing == GlobalState::itemInfoDic.end()) {
            // A recipe shorter than the layout leaves the spare places empty.
            slot.OnItemBoxShow(false);
            slot.id = -1;
            continue;
        }
        const int ingId = ing->second.ID;
        const std::string ingLevel = ItemSlotListUtil::GetItemLevel(ingId);
        const int held = ItemSlotListUtil::GetItemCount(ing->second.Key);
        slot.tab = tab;
        slot.id = ingId;
        slot.SetImg(ing->second.FileName);
        slot.SetLv(ingLevel);
        slot.SetHaveCount(held);
        slot.IsHaveCountShow(true);
        slot.SetMixCount(cntList[i], mixBoolList[i] ? 1 : 2);
        slot.IsMixCountShow(true);
        slot.OnItemBoxShow(true);
        // A level 1 ingredient gets no mixing mark, since touching it leads to the places it drops
        // instead of to a recipe.
        if (ingLevel == "1") {
            slot.SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
        } else {
            // Looks one recipe further down: flags of true and false make the ingredient
            // NotMixable, since one shortage is enough.
            auto state = ItemSlotListUtil::GetItemMixCntState(ingId);
            bool short_ = std::find(state.begin(), state.end(), false) != state.end();
            slot.SetIsMixMark(short_ ? ItemSlotManager::ItemMixType::NotMixable
                                     : ItemSlotManager::ItemMixType::Mixable);
        }
        // Dimmed only when none is held. Having 1 where 3 are needed stays bright, and the count
        // shows the shortage.
        slot.IsImageDim(held == 0);
    }
    if (withSound) shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemMixManager::OnMixBtn() {
    if (selectedID < 0 || !GlobalState::savedSlot) return;
    const int held = ItemSlotListUtil::GetItemCount(selectedID);
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // A negative result allows the mix; otherwise it is the id of the message to show. It has to
    // come before the first ingredient is taken.
    const int refusal =
        MixRefusal(held, save::currency::ItemHoldingMax(), mixBoolList, wallet.GoldCnt(), mixMoney);
    if (refusal >= 0) {
        if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(refusal);
        return;
    }
    try {
        for (size_t i = 0; i < mixKeyList.size() && i < cntList.size(); ++i)
            ItemSlotListUtil::MinusItemCount(mixKeyList[i], cntList[i]);
        ItemSlotListUtil::PlusItemCount(selectedID, 1);
        wallet.SetGoldCnt(wallet.GoldCnt() - mixMoney);
        shell::AudioManager::Play(data::SFXKeyEnumData::ItemMix);
        // Runs after stock and gold have changed, because the refill reads the new counts.
        SetItemInfoReset();
        // Passing true leaves out the closing sound, as the mixing sound has just been started.
        OnTouchCloseModal(true);
        ShowMixedItem(selectedID);
    } catch (const std::exception& e) {
        common::VexilUtil::DebugLogError(e.what());
    }
}

// The made item bursts out over the screen once the dialog has closed: every screen that opens
// the mixing dialog (the storeroom, the skill forge, the unit upgrades) lays the moment out.
void ModalItemMixManager::ShowMixedItem(int itemId) {
    engine::Object* layer = engine::World::Get().Find("Canvas/MixBurst");
    auto* moment = layer ? layer->Get<common::RewardMoment>() : nullptr;
    // A scene without the burst layer skips the effect; the mix is complete by this point.
    if (!moment) return;
    moment->Show("item/" + data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo").FileName);
}

void ModalItemMixManager::OnTouchMakeSubModal(int index) {
    // The index is a place in the layout, so touching a spare place beyond the recipe does
    // nothing.
    if (index < 0 || index >= static_cast<int>(mixKeyList.size())) return;
    auto ing = GlobalState::itemInfoDic.find(mixKeyList[static_cast<size_t>(index)]);
    if (ing == GlobalState::itemInfoDic.end()) return;
    const int ingId = ing->second.ID;
    const std::string level = ItemSlotListUtil::GetItemLevel(ingId);
    if (level == "1") {
        // This level's background is hidden while the drop list is open, and a purchase there
        // refreshes the active dialogs through the callback.
        ModalItemLv1PlaceInfoManager::OnOpenModal(ingId, bg.Get(), false, [] { SetItemInfoReset(); });
        return;
    }
    // The nested layout depends on the ingredient's type and level and on how many places this
    // dialog has. The result is a position in mixPrefs, and a negative one means there is none to
    // open.
    const int pos = NestedTemplateFor(ing->second.Type, level, static_cast<int>(slots.size()));
    if (pos < 0 || pos >= static_cast<int>(mixPrefs.size()) || !subBase) return;
    engine::Object* templ = engine::SceneLoader::Template(mixPrefs[static_cast<size_t>(pos)]);
    if (!templ) return;
    // The copy's own Start fills it again from this field, so it must already name the ingredient.
    // That fill plays the opening sound, which is why the one below is silent.
    sharedSelectedID = ingId;
    engine::Object& copy = engine::World::Get().Instantiate(*templ, subBase.Get());
    copy.transform.Stretch();
    copy.SetActive(true);
    auto* nested = copy.Get<ModalItemMixManager>();
    if (!nested) return;
    // This makes the copy a nested level: closing it will show this background again and destroy
    // the copy.
    nested->parentsBg = bg.Get();
    nested->SetSlotItemInfo(ingId, false);
    if (nested->arrow) nested->arrow->SetActive(true);
    if (static_cast<size_t>(index) < positions.size())
        nested->OnMoveBase(positions[static_cast<size_t>(index)].Get());
    // Hidden last, so the early returns above leave this level on show.
    if (bg) bg->SetActive(false);
}

void ModalItemMixManager::OnMoveBase(engine::Object* position) {
    if (!baseBox || !position) return;
    // Local coordinates are copied, so the box meets the marker only where their parents share the
    // same origin and scale.
    baseBox->transform.SetLocalPosition(position->transform.LocalPosition());
}

// A nested level is destroyed, as each step down makes a new copy. The outermost one is only
// deactivated, ready for the next opening.
void ModalItemMixManager::OnTouchCloseModal(bool isMixSuccess) {
    if (parentsBg) {
        parentsBg->SetActive(true);
        engine::World::Get().Destroy(object());
    } else {
        if (tab == CurrentTab::None && upgrades::ModalCommSkillUpgradeManager::instance &&
            upgrades::ModalCommSkillUpgradeManager::instance->object().ActiveInHierarchy())
            upgrades::ModalCommSkillUpgradeManager::instance->SetItemInfo();
        object().SetActive(false);
    }
    if (!isMixSuccess) shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void ModalItemMixManager::SetItemInfoReset() {
    for (auto* m : engine::World::Get().FindComponents<ModalItemMixManager>())
        if (m->object().ActiveInHierarchy()) m->SetSlotItemInfo(m->selectedID, false);
    if (tab == CurrentTab::CommanderUpgradeItems || tab == CurrentTab::UnitUpgradeItems) {
        // The casts give both branches one pointer type; the conditional operator would not find
        // the shared base by itself.
        ItemGridManager* grid = tab == CurrentTab::CommanderUpgradeItems
                                    ? static_cast<ItemGridManager*>(CommenderManager::instance.Get())
                                    : static_cast<ItemGridManager*>(MinionManager::instance.Get());
        if (grid) grid->ResetItemInfo(false);
    }
    if (tab != CurrentTab::None && ItemInfoManager::instance)
        ItemInfoManager::instance->SetItemInfo(ItemInfoManager::instance->itemId);
    if (tab == CurrentTab::None && upgrades::AllyMinionInfoManager::instance &&
        allyMinionRefreshPanelIdx >= 0)
        upgrades::AllyMinionInfoManager::instance->SetPanelInfoAll(-1);
}

// Hides the outermost dialog while the purchase dialog is open. The buy callback only notes the
// purchase and the close callback acts on it, so buy has to come first.
void ModalItemMixManager::OnRubyBuyBtn() {
    ModalItemMixManager* outer = nullptr;
    for (auto* m : engine::World::Get().FindComponents<ModalItemMixManager>())
        if (!m->parentsBg) outer = m;
    parentMg = outer;
    engine::Ref<ModalItemMixManager> self = this;
    ModalItemBuyManager::Callbacks callbacks;
    callbacks.open = [self] {
        if (self && self->parentMg) self->parentMg->object().SetActive(false);
    };
    callbacks.buy = [self] {
        if (self) self->isBuy = true;
    };
    callbacks.close = [self] {
        if (!self) return;
        // Shown again before the refresh below, which skips inactive dialogs. Without a purchase
        // this is all that happens.
        if (self->parentMg) self->parentMg->object().SetActive(true);
        if (self->isBuy) {
            self->OnTouchCloseModal(false);
            SetItemInfoReset();
        }
    };
    ModalItemBuyManager::OnOpenModal(selectedID, tab, -1, std::move(callbacks));
}

} // namespace inventory
