/*
 * Draws one deploy slot from its saved record and turns a touch into a selection. The drawing
 * methods look the record up through index, so the list must set index before it calls them. Which
 * slot is chosen is held by the list's selectedIndex and not by the item.
 */
#include "upgrades/allies/AllyMinionSlotItem.h"

#include "data/GlobalState.h"
#include "save/AllyMinion.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyMinionInfoManager.h"
#include "upgrades/allies/AllyMinionSlotManager.h"

namespace upgrades {

using data::GlobalState;

namespace {

const save::AllyMinion::AllyMinionSlot& Slot(int idx) {
    return GlobalState::savedSlot->AllyMinion()->Slots()[static_cast<size_t>(idx)];
}

void ShowOn(engine::Object& icon, bool on) {
    if (engine::Object* layer = icon.Find("On")) layer->SetActive(on);
}

} // namespace

void AllyMinionSlotItem::SetNameAndIconImg() {
    const auto& unit =
        data::RowAt(GlobalState::unitAllyMinionsDatas, Slot(index).selectedID, "UnitAllyMinion");
    text::SetSpriteOr(iconImg.Get(), "ig_btn_" + unit.ImgName);
    if (engine::Object* on = iconImg->object().Find("On"))
        text::SetSpriteOr(on->Get<engine::ui::Image>(), "ig_btn_" + unit.ImgName);
    unitName->SetText(text::Unit(unit.NameID));
}

void AllyMinionSlotItem::SetLock() {
    const bool locked = Slot(index).isLock;
    iconImg->object().SetActive(!locked);
    iconLock->object().SetActive(locked);
}

void AllyMinionSlotItem::OnSelectSlot() {
    const bool on =
        AllyMinionSlotManager::instance && index == AllyMinionSlotManager::instance->selectedIndex;
    slotOn->SetActive(on);
    // A locked slot shows its lock in place of its picture, so the look goes on whichever of the
    // two is visible.
    ShowOn(Slot(index).isLock ? iconLock->object() : iconImg->object(), on);
}

void AllyMinionSlotItem::OnTouchBtn() {
    auto& list = AllyMinionSlotManager::instance;
    if (!list) return;
    list->selectedIndex = index;
    list->SelectedSlotFunc();
    // While isStarted is false the index is passed on even if it is unchanged, because slotIdx_
    // begins at 0 and would already equal slot 0. Later, touching the slot already shown skips the
    // call.
    if (auto& info = AllyMinionInfoManager::instance; info && (!info->isStarted || info->SlotIdx() != index))
        info->SetSlotIdxValue(index);
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

} // namespace upgrades
