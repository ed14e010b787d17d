/*
 * Fills GlobalState with the records of one slot, either empty or read from its files. Both entry
 * points set currentSaveSlotId, build a fresh SavedSlot and make it the global one before filling
 * its records, so code that reads GlobalState::savedSlot meanwhile gets the new slot. A new game
 * also clears the slot's folder and adds a summary to the slot list; the folder comes first, so a
 * failure there leaves the global state as it was.
 */
#include "shell/slots/SlotRecords.h"

#include "common/DateTime.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "platform/Platform.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "platform/Files.h"
#include "save/LocalStorage.h"
#include "save/Stage.h"

#include <filesystem>
#include <memory>

namespace shell {

using data::GlobalState;

namespace {

// Whatever a slot's folder still holds (records the list lost track of, files set aside) goes to
// the set-aside folder beside the saves before a new game is written there.
bool ClearSlotFolder(int slotId) {
    namespace fs = std::filesystem;
    fs::path root = save::LocalStorage::GetStoragePath();
    fs::path folder = root / save::LocalStorage::slotRootDirName / std::to_string(slotId);
    std::error_code error;
    if (!fs::exists(folder, error) || (fs::is_directory(folder, error) && fs::is_empty(folder, error)))
        return true;
    // The old folder is moved rather than deleted, so its records are kept. For slot 3 the place
    // asked for is set-aside/slot3 under the storage root; an empty path back means the move
    // failed, and the new game is refused.
    fs::path aside =
        platform::Files::MoveToFreeName(folder, root / "set-aside" / ("slot" + std::to_string(slotId)));
    if (aside.empty()) {
        common::VexilUtil::DebugLogError(
            "[" + folder.string() + "] 새 게임 전에 슬롯 폴더를 옮길 수 없어 새 게임을 시작하지 않습니다.");
        save::LocalStorage::Notify(save::LocalStorage::Notice::SaveFailed);
        return false;
    }
    common::VexilUtil::DebugLogWarning("[" + folder.string() + "] 새 게임 전에 남은 기록을 [" +
                                       aside.lexically_relative(root).string() + "]로 옮겼습니다.");
    save::LocalStorage::Notify(save::LocalStorage::Notice::SetAside);
    return true;
}

} // namespace

bool PutNewSlotInPlay(int slotId) {
    if (!ClearSlotFolder(slotId)) return false;
    GlobalState::currentSaveSlotId = slotId;
    save::SavedSlotInfo summary;
    // Chapter 0 with stage 0 marks a slot that has cleared nothing, which SlotItem::NextStageOf
    // answers with the table's first row. createdVersion later decides in Tutorial2Manager whether
    // the slot gets the tutorial.
    summary.difficulty = data::DifficultyEnumData::Normal;
    summary.chapter = 0;
    summary.stage = 0;
    summary.slotId = slotId;
    summary.createdVersion = platform::AppVersion();
    summary.SetUpdatedDt(common::FormatPattern(common::NowLocal(), "yyyy/MM/dd HH:mm:ss"));
    if (!GlobalState::savedSlotInfoList)
        GlobalState::savedSlotInfoList = std::make_shared<save::SavedSlotInfoList>();
    GlobalState::savedSlotInfoList->AddData(summary);

    auto slot = std::make_shared<save::SavedSlot>();
    GlobalState::savedSlot = slot;
    slot->Commander()->SetData(nullptr);
    slot->AllyMinion()->SetData(nullptr);
    slot->Stage()->SetData(nullptr);
    auto inventory = slot->Inventory();
    inventory->items.Init();
    inventory->wallet.Init();
    slot->RewardDaily()->SetData(nullptr);
    return true;
}

void PutSavedSlotInPlay(int slotId) {
    GlobalState::currentSaveSlotId = slotId;
    auto slot = std::make_shared<save::SavedSlot>();
    GlobalState::savedSlot = slot;
    auto inventory = slot->Inventory();
    // Items and wallet come from a single load, so they are either both restored or both
    // initialised.
    if (auto loaded = save::Inventory::Load(slotId)) {
        inventory->items.SetData(loaded->items);
        inventory->wallet.SetData(loaded->wallet);
    } else {
        inventory->items.Init();
        inventory->wallet.Init();
    }
    slot->Commander()->SetData(save::Commander::Load(slotId));
    slot->Stage()->SetData(save::Stage::Load(slotId));
    slot->AllyMinion()->SetData(save::AllyMinion::Load(slotId));
    slot->RewardDaily()->SetData(save::RewardDaily::Load(slotId));
}

} // namespace shell
