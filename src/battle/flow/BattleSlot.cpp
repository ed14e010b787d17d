#include "battle/flow/BattleSlot.h"

#include "engine/core/Error.h"
#include "data/GlobalState.h"

#if __has_include("save/SavedSlot.h")
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/Settings.h"
#include "save/Stage.h"
#define KV_BATTLE_HAS_RECORDS 1
#endif

namespace battle {

std::optional<BattleSlot>& BattleSlot::Preset() {
    static std::optional<BattleSlot> preset;
    return preset;
}

BattleSlot BattleSlot::Read() {
    if (auto& preset = Preset()) return *preset;
    BattleSlot slot;
#ifdef KV_BATTLE_HAS_RECORDS
    auto saved = data::GlobalState::savedSlot;
    if (!saved) return slot;
    if (auto stage = saved->Stage()) {
        slot.currentStageId = stage->currentStageId;
        if (auto status = stage->GetBattleStageClearStatus(slot.currentStageId))
            slot.storedSubmissions = status->submissionStatus;
    }
    if (auto ally = saved->AllyMinion(); ally && ally->allyMinionSlotList)
        for (const auto& s : *ally->allyMinionSlotList)
            if (!s.isLock) slot.deployUnits.push_back(s.selectedID);
    if (auto commander = saved->Commander()) {
        slot.selectedCommanderIdx = commander->SelectedCommanderIdx();
        if (commander->skillSlots) slot.skillSlots = *commander->skillSlots;
        for (const auto& [type, info] : commander->tacticsInfo.Entries())
            slot.tactics.push_back({type, info.statID, info.tacticsLv, info.BattleStat()});
    }
    if (auto inventory = saved->Inventory()) slot.adCoins = inventory->wallet.AdCnt();
    if (auto settings = data::GlobalState::settings)
        slot.english = settings->Lang() == data::LangCodeEnumData::EN;
#endif
    return slot;
}

bool BattleSlot::SpendAdCoin() {
    if (auto& preset = Preset()) {
        if (preset->adCoins < 1) return false;
        --preset->adCoins;
        return true;
    }
#ifdef KV_BATTLE_HAS_RECORDS
    if (auto saved = data::GlobalState::savedSlot)
        if (auto inventory = saved->Inventory(); inventory && inventory->wallet.AdCnt() >= 1) {
            inventory->wallet.SetAdCnt(inventory->wallet.AdCnt() - 1);
            return true;
        }
#endif
    return false;
}

int BattleSlot::AdCoins() {
    if (auto& preset = Preset()) return preset->adCoins;
#ifdef KV_BATTLE_HAS_RECORDS
    if (auto saved = data::GlobalState::savedSlot)
        if (auto inventory = saved->Inventory()) return inventory->wallet.AdCnt();
#endif
    return 0;
}

void BattleSlot::ResetBattleSword() {
#ifdef KV_BATTLE_HAS_RECORDS
    if (Preset()) return;
    if (auto saved = data::GlobalState::savedSlot)
        if (auto stage = saved->Stage()) stage->ResetBattleSword();
#endif
}

float BattleSlot::TacticStat(data::TacticsTypeEnumData type, float fallback) const {
    for (const Tactic& t : tactics)
        if (t.type == type) return t.battleStat;
    return fallback;
}

} // namespace battle
