/*
 * Builds the battle's slot from one of two sources, with a preset taking priority over the loaded
 * save. `Read` returns a copy, so coins spent later don't show in a slot already read, and
 * `AdCoins` gives the current count. The coin calls and `ResetBattleSword` repeat the preset
 * check, which keeps a preset battle from touching the real save through them. `Fresh` only builds
 * a value; it takes effect once stored in `Preset()`.
 */
#include "battle/flow/BattleSlot.h"

#include "engine/core/Error.h"
#include "data/GlobalState.h"

#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/Settings.h"
#include "save/Stage.h"

namespace battle {

// Returned by reference so that callers can fill or clear it; the static lives for the whole run,
// so a preset stays until it is reset.
std::optional<BattleSlot>& BattleSlot::Preset() {
    static std::optional<BattleSlot> preset;
    return preset;
}

BattleSlot BattleSlot::Fresh(int stageId) {
    BattleSlot slot;
    slot.currentStageId = stageId;
    // A row whose `OriginID` is its own ID stands for its group. The line-up stops at ten, in
    // table order, and both lists grow together because none of these slots is locked.
    if (auto& units = data::GlobalState::unitAllyMinionsDatas)
        for (const auto& row : *units)
            if (row.OriginID == row.ID && slot.deploySlots.size() < 10) {
                slot.deploySlots.emplace_back(row.ID, false);
                slot.deployUnits.push_back(row.ID);
            }
    const auto& c = data::RowAt(data::GlobalState::unitCommanderDatas, 0, "UnitCommander");
    slot.skillSlots = c.SkillSlots;
    // Every tactic and skill at its first level, as a new commander has them.
    if (auto& rows = data::GlobalState::unitCommanderStat_TacticsDatas)
        for (const auto& row : *rows) {
            if (row.Lv != 1) continue;
            auto type = data::RowAt(data::GlobalState::unitCommanderTacticsDatas, row.TacticsID,
                                    "UnitCommanderTactics")
                            .TacticsType;
            // `battleStat` is the full value, not the bonus: a default of 10 with a `StatValue` of
            // 5 stores 15.
            slot.tactics.push_back(
                {type, row.ID, 1, save::Commander::GetDefaultCommanderTactics(type) + row.StatValue});
        }
    if (auto& train = data::GlobalState::unitCommanderStat_Skill_TrainDatas)
        for (const auto& row : *train)
            if (row.Lv == 1) {
                auto& skill = slot.skills[row.SkillID];
                skill.mana = static_cast<float>(row.Mana);
                skill.coolTime = row.CoolTime;
            }
    // This pass fills in entries the train pass made. A skill with only a train row keeps
    // `attackID` -1; one with only an attack row gets zero mana and cool-down.
    if (auto& attack = data::GlobalState::unitCommanderStat_Skill_AttackDatas)
        for (const auto& row : *attack)
            if (row.Lv == 1) slot.skills[row.SkillID].attackID = row.ID;
    slot.adCoins = 3;
    if (auto settings = data::GlobalState::settings)
        slot.english = settings->Lang() == data::LangCodeEnumData::EN;
    return slot;
}

BattleSlot BattleSlot::Read() {
    if (auto& preset = Preset()) return *preset;
    BattleSlot slot;
    auto saved = data::GlobalState::savedSlot;
    // Without a save the defaults go back: stage 0, empty lists and no coins.
    if (!saved) return slot;
    if (auto stage = saved->Stage()) {
        slot.currentStageId = stage->currentStageId;
        if (auto status = stage->GetBattleStageClearStatus(slot.currentStageId))
            slot.storedSubmissions = status->submissionStatus;
    }
    if (auto ally = saved->AllyMinion()) {
        if (const auto& slots = ally->allyMinionSlotList)
            for (const auto& s : *slots) {
                slot.deploySlots.emplace_back(s.selectedID, s.isLock);
                // Indexes in the two lists part ways after a locked slot: units 1, 2 (locked), 3
                // give three `deploySlots` but `deployUnits` {1, 3}.
                if (!s.isLock) slot.deployUnits.push_back(s.selectedID);
            }
        for (const auto& entry : ally->statDic.Entries())
            slot.allyStats[entry.first] = {entry.second.attID, entry.second.hpID};
    }
    if (auto commander = saved->Commander()) {
        slot.selectedCommanderIdx = commander->SelectedCommanderIdx();
        if (const auto& skills = commander->skillSlots) slot.skillSlots = *skills;
        for (const auto& entry : commander->tacticsInfo.Entries()) {
            const auto& info = entry.second;
            slot.tactics.push_back({entry.first, info.statID, info.tacticsLv, info.BattleStat()});
        }
        for (const auto& entry : commander->skillInfo.Entries()) {
            const auto& info = entry.second;
            slot.skills[entry.first] = {static_cast<float>(info.GetMana()), info.GetCoolTime(),
                                        info.attackID};
        }
    }
    if (auto inventory = saved->Inventory()) slot.adCoins = inventory->wallet.AdCnt();
    if (auto settings = data::GlobalState::settings)
        slot.english = settings->Lang() == data::LangCodeEnumData::EN;
    return slot;
}

bool BattleSlot::SpendAdCoin() {
    if (auto& preset = Preset()) {
        // An empty preset refuses here and never falls through to the save's wallet. With 3 coins,
        // three calls succeed and the fourth returns false.
        if (preset->adCoins < 1) return false;
        --preset->adCoins;
        return true;
    }
    if (auto saved = data::GlobalState::savedSlot)
        if (auto inventory = saved->Inventory(); inventory && inventory->wallet.AdCnt() >= 1) {
            inventory->wallet.SetAdCnt(inventory->wallet.AdCnt() - 1);
            return true;
        }
    return false;
}

int BattleSlot::AdCoins() {
    if (auto& preset = Preset()) return preset->adCoins;
    if (auto saved = data::GlobalState::savedSlot)
        if (auto inventory = saved->Inventory()) return inventory->wallet.AdCnt();
    return 0;
}

void BattleSlot::ResetBattleSword() {
    if (Preset()) return;
    if (auto saved = data::GlobalState::savedSlot)
        if (auto stage = saved->Stage()) stage->ResetBattleSword();
}

// The first entry of the type wins; `fallback` is returned only when the type is absent, so a
// stored 0 comes back as 0.
float BattleSlot::TacticStat(data::TacticsTypeEnumData type, float fallback) const {
    for (const Tactic& t : tactics)
        if (t.type == type) return t.battleStat;
    return fallback;
}

} // namespace battle
