#include "shell/slots/SlotRecords.h"

#include "common/DateTime.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "platform/Platform.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"

#include <memory>

namespace shell {

using data::GlobalState;

void PutNewSlotInPlay(int slotId) {
    GlobalState::currentSaveSlotId = slotId;
    save::SavedSlotInfo summary;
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
}

void PutSavedSlotInPlay(int slotId) {
    GlobalState::currentSaveSlotId = slotId;
    auto slot = std::make_shared<save::SavedSlot>();
    GlobalState::savedSlot = slot;
    auto inventory = slot->Inventory();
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
