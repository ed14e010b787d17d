#include "upgrades/allies/AllyMinionSlotManager.h"

#include "data/GlobalState.h"
#include "save/AllyMinion.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyMinionInfoManager.h"

namespace upgrades {

using data::GlobalState;

namespace {

const save::AllyMinion::AllyMinionSlot& Slot(int idx) {
    return (*GlobalState::savedSlot->AllyMinion()->allyMinionSlotList)[static_cast<size_t>(idx)];
}

void ShowOn(engine::Object& icon, bool on) {
    if (engine::Object* layer = icon.Find("On")) layer->SetActive(on);
}

} // namespace

void AllyMinionSlotItem::SetNameAndIconImg() {
    const auto& unit =
        data::RowAt(GlobalState::unitAllyMinionsDatas, Slot(index).selectedID, "UnitAllyMinion");
    iconImg->SetSprite("ig_btn_" + unit.ImgName);
    if (engine::Object* on = iconImg->object().Find("On"))
        if (auto* img = on->Get<engine::ui::Image>()) img->SetSprite("ig_btn_" + unit.ImgName);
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
    ShowOn(Slot(index).isLock ? iconLock->object() : iconImg->object(), on);
}

void AllyMinionSlotItem::OnTouchBtn() {
    auto& list = AllyMinionSlotManager::instance;
    if (!list) return;
    list->selectedIndex = index;
    list->SelectedSlotFunc();
    if (auto& info = AllyMinionInfoManager::instance; info && (!info->isStarted || info->SlotIdx() != index))
        info->SetSlotIdxValue(index);
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

void AllyMinionSlotManager::Awake() {
    if (!instance) instance = this;
}

void AllyMinionSlotManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void AllyMinionSlotManager::Start() {
    if (shell::ModalManager::instance)
        shell::ModalManager::instance->renderedModals[shell::Modal::AllMinionInfo] = &object();
    allyMinionSlotList.clear();
    const int slots = static_cast<int>(GlobalState::savedSlot->AllyMinion()->allyMinionSlotList->size());
    for (int i = 0; i < slots && i < slotBox->ChildCount(); ++i) {
        auto* item = slotBox->Child(i).Get<AllyMinionSlotItem>();
        if (!item) continue;
        item->index = i;
        item->SetNameAndIconImg();
        item->SetLock();
        allyMinionSlotList.push_back(item);
    }
    selectedIndex = 0;
    SelectedSlotFunc();
}

void AllyMinionSlotManager::SelectedSlotFunc() {
    for (auto& item : allyMinionSlotList)
        if (item) item->OnSelectSlot();
}

void AllyMinionSlotManager::SetInfo() {
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(allyMinionSlotList.size())) return;
    if (auto& item = allyMinionSlotList[static_cast<size_t>(selectedIndex)]) {
        item->SetNameAndIconImg();
        item->SetLock();
        item->OnSelectSlot();
    }
}

} // namespace upgrades
