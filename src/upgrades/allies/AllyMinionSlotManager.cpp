/*
 * Builds the slot list from the save when the screen starts, then keeps the entries' selection
 * look in step with selectedIndex. A touched item writes selectedIndex itself and then calls
 * SelectedSlotFunc; SetInfo redraws just the chosen entry once its record has changed.
 */
#include "upgrades/allies/AllyMinionSlotManager.h"

#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "save/AllyMinion.h"
#include "save/SavedSlot.h"
#include "shell/modals/ModalManager.h"

namespace upgrades {

using data::GlobalState;

void AllyMinionSlotManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void AllyMinionSlotManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AllyMinionSlotManager::Start() {
    if (shell::ModalManager::instance)
        shell::ModalManager::instance->renderedModals[shell::Modal::AllMinionInfo] = &object();
    allyMinionSlotList.clear();
    const int slots = static_cast<int>(GlobalState::savedSlot->AllyMinion()->Slots().size());
    // Stops at the shorter of the two: 10 saved slots and 8 children bind 8 entries.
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
    // An empty list also returns here, since selectedIndex 0 is not below size 0.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(allyMinionSlotList.size())) return;
    if (auto& item = allyMinionSlotList[static_cast<size_t>(selectedIndex)]) {
        item->SetNameAndIconImg();
        item->SetLock();
        item->OnSelectSlot();
    }
}

} // namespace upgrades
