/*
 * Confirming removes the slot's data, has the slot screen reload its list, then closes the popup.
 * Either early return logs a line and leaves the popup open with the list as it was.
 */
#include "shell/slots/ModalDeleteDataManager.h"

#include "common/VexilUtil.h"
#include "save/LocalStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/slots/SaveSlotManager.h"

#include <fmt/format.h>

namespace shell {

using common::VexilUtil;

void ModalDeleteDataManager::OnEnable() {
    AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalDeleteDataManager::OnDelete() {
    // -1 is the value slotId holds until a slot is given.
    if (slotId == -1) {
        VexilUtil::DebugLog(fmt::format("잘못된 명령이다: [{}]", slotId));
        return;
    }
    if (!save::LocalStorage::RemoveSlotData(slotId)) {
        VexilUtil::DebugLog(fmt::format("[{}] SavedSlot 삭제 실패", slotId));
        return;
    }
    if (SaveSlotManager::instance) SaveSlotManager::instance->RenderSlotList();
    OnHide();
}

void ModalDeleteDataManager::OnHide() {
    AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    object().SetActive(false);
}

} // namespace shell
