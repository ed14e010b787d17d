/*
 * RenderSlotList runs the whole refresh: it loads the slot list, sizes the scroll content and
 * fills the rows. It is used at start and again after a deletion. The order matters, because
 * LoadData clears the haveSlotId marks that MakeSlots sets and then reads. The rows themselves are
 * fixed scene objects found once in Awake, so a refresh changes their contents and never their
 * number.
 */
#include "shell/slots/SaveSlotManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "save/SavedSlotInfoList.h"
#include "shell/audio/AudioManager.h"
#include "shell/slots/SlotItem.h"

#include <cmath>
#include <fmt/format.h>

namespace shell {

using data::GlobalState;

void SaveSlotManager::Awake() {
    engine::ClaimInstance(instance, this);
    for (int i = 0; i < kSlotCount; ++i) {
        // Row names count from 1 and slot ids from 0, so Slot1 is slots[0].
        auto* row = contentBox->Find(fmt::format("Slot{}", i + 1));
        if (!row || !row->Get<SlotItem>())
            throw engine::Error(fmt::format("{}: no slot row Slot{}", object().Path(), i + 1));
        slots[i] = row->Get<SlotItem>();
    }
    deleteModal->SetActive(false);
}

void SaveSlotManager::Start() {
    RenderSlotList();
}

void SaveSlotManager::RenderSlotList() {
    LoadData();
    SetScrollContentHeight();
    MakeSlots();
}

void SaveSlotManager::LoadData() {
    // Slot folders the list lost track of come back as used rows, never as new games.
    auto loaded = save::SavedSlotInfoList::LoadOrRebuild();
    auto list = std::make_shared<save::SavedSlotInfoList>();
    list->maxSlotCount = kSlotCount;
    list->SetData(loaded);
    // The global list is replaced by a new object on each load, so a pointer taken earlier still
    // refers to the old list.
    GlobalState::savedSlotInfoList = list;
    maxSlotCount = list->maxSlotCount;
    savedSlotInfoList.clear();
    if (const auto& stored = list->list; stored && !stored->empty())
        savedSlotInfoList = *stored;
    else
        common::VexilUtil::DebugLog("저장된 게임이 없습니다");
    haveSlotId.fill(false);
}

void SaveSlotManager::SetScrollContentHeight() {
    auto* layout = contentBox->Get<engine::ui::LayoutGroup>();
    float rowHeight = slots[0]->transform().sizeDelta.y;
    float spacing = layout ? std::trunc(layout->spacing) : 0;
    float margins = layout ? layout->padding.top + layout->padding.bottom : 0;
    auto& tr = contentBox->transform;
    // There is one gap fewer than there are rows, and the spacing loses its fraction. Three rows
    // of 100 with spacing 10.7 and margins of 20 in total would give 300 + 2 * 10 + 20 = 340.
    tr.SetSizeDelta({tr.sizeDelta.x, rowHeight * kSlotCount + (kSlotCount - 1) * spacing + margins});
}

void SaveSlotManager::MakeSlots() {
    for (auto& info : savedSlotInfoList) {
        // The id is used directly as an array index, so entries outside the range are skipped. If
        // two entries share an id, the later one is shown.
        if (info.slotId < 0 || info.slotId >= kSlotCount) continue;
        slots[info.slotId]->SetIsNewGame(false);
        slots[info.slotId]->SetData(info);
        haveSlotId[info.slotId] = true;
    }
    // Rows that no entry claimed become new games. They get their id here because SetData is not
    // called for them.
    for (int i = 0; i < kSlotCount; ++i) {
        if (haveSlotId[i]) continue;
        slots[i]->SetIsNewGame(true);
        slots[i]->slotId = i;
    }
}

void SaveSlotManager::OnHideDeleteModal() {
    AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    deleteModal->SetActive(false);
}

} // namespace shell
