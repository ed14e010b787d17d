/*
 * Keeps the ally deploy slots and unit upgrade state, taking them from a save or building them
 * from the data tables. Load reads text through FromJson into a separate record, and SetData then
 * takes over the parts that record held and builds the others. Saving goes the other way: the
 * static SaveData writes whichever record GlobalState::savedSlot holds, so a record outside that
 * slot is not what gets written.
 */
#include "save/AllyMinion.h"

#include "data/GlobalState.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"
#include "save/SavedSlot.h"

namespace save {

using data::GlobalState;

std::vector<AllyMinion::AllyMinionSlot>& AllyMinion::Slots() {
    if (!allyMinionSlotList) engine::Fail("the ally record has no deploy slots yet");
    return *allyMinionSlotList;
}

void AllyMinion::SetObservableData(const std::vector<std::pair<int, AllyMinionStat>>& stats) {
    statDic = Stats(stats, StorageType::Type::AllyMinion);
}

// For each unit, the level 1 row gives the stat ID and the highest Lv gives the maximum: attack
// rows with Lv 1 to 5 yield the first row's ID and attMaxLv 5. Units without rows keep zeros.
void AllyMinion::BuildStats() {
    auto& units = data::RowsOf(GlobalState::unitAllyMinionsDatas, "UnitAllyMinion");
    for (size_t u = 0; u < units.size(); ++u) {
        AllyMinionStat stat;
        for (auto& r : data::RowsOf(GlobalState::unitAllyMinionStat_ATTDatas, "UnitAllyMinionStat_ATT")) {
            if (r.AllyMinionID != units[u].ID) continue;
            if (r.Lv == 1) stat.attID = r.ID;
            stat.attMaxLv = std::max(stat.attMaxLv, r.Lv);
        }
        for (auto& r : data::RowsOf(GlobalState::unitAllyMinionStat_HPDatas, "UnitAllyMinionStat_HP")) {
            if (r.AllyMinionID != units[u].ID) continue;
            if (r.Lv == 1) stat.hpID = r.ID;
            stat.hpMaxLv = std::max(stat.hpMaxLv, r.Lv);
        }
        // True for all units but the last, so three units pass true, true, false.
        bool skip = u + 1 != units.size();
        if (statDic.ContainsKey(units[u].ID))
            statDic.Set(units[u].ID, stat, skip);
        else
            statDic.Add(units[u].ID, stat, skip);
    }
}

// A row whose ID equals its OriginID opens a group, and the other rows of that origin must follow
// it directly. IDs 1, 2 and 3 with origin 1, then 4 with origin 4, give slot 0 the selection 1 and
// panels {1, 2, 3}, and slot 1 the selection 4, locked.
void AllyMinion::BuildSlots() {
    std::vector<AllyMinionSlot> slots(10);
    auto& units = data::RowsOf(GlobalState::unitAllyMinionsDatas, "UnitAllyMinion");
    int k = -1;
    std::vector<int> group;
    for (size_t i = 0; i < units.size(); ++i) {
        auto& row = units[i];
        if (row.ID == row.OriginID) {
            ++k;
            if (k >= static_cast<int>(slots.size()))
                engine::Fail("UnitAllyMinion holds more than {} groups", slots.size());
            slots[static_cast<size_t>(k)].selectedID = row.ID;
            slots[static_cast<size_t>(k)].isLock = k > 0;
            group = {row.ID};
            continue;
        }
        if (k < 0) continue;
        group.push_back(row.ID);
        if (i + 1 == units.size() || units[i + 1].OriginID != row.OriginID)
            slots[static_cast<size_t>(k)].panelIDs = group;
    }
    allyMinionSlotList = std::move(slots);
}

void AllyMinion::SetData(const std::shared_ptr<AllyMinion>& loaded) {
    // The flag tells an absent container from an empty one: an empty statDic object in the save is
    // kept, not rebuilt.
    if (loaded && loaded->hadStatContainer) {
        statDic = Stats(loaded->statDic, StorageType::Type::AllyMinion);
    } else {
        statDic = Stats(StorageType::Type::AllyMinion);
        BuildStats();
    }
    if (loaded && loaded->allyMinionSlotList) {
        allyMinionSlotList = loaded->allyMinionSlotList;
        return;
    }
    BuildSlots();
    SaveData();
}

std::optional<data::UnitAllyMinionData> AllyMinion::GetAirbourneData() {
    std::optional<data::UnitAllyMinionData> found;
    if (data::GlobalState::unitAllyMinionsDatas)
        for (const auto& row : *data::GlobalState::unitAllyMinionsDatas)
            if (row.PrfName == "min_ally_airb") found = row;
    return found;
}

void AllyMinion::SaveData() {
    // Until loading is done, or while a record is being read, this returns quietly; only past that
    // point does a missing slot count as a fault.
    if (!GlobalState::isLoaded || LocalStorage::IsReading()) return;
    if (!GlobalState::savedSlot) engine::Fail("savedSlot클래스가 초기화 되지 않았음");
    LocalStorage::SaveText(GlobalState::savedSlot->AllyMinion()->ToSaveText(), StorageType::Type::AllyMinion,
                           GlobalState::currentSaveSlotId);
}

std::string AllyMinion::ToJson() const {
    return json::To(*this).dump();
}

std::string AllyMinion::ToSaveText() const {
    return json::SavedText(*this, LocalStorage::ObservablePaths(StorageType::Type::AllyMinion));
}

std::shared_ptr<AllyMinion> AllyMinion::FromJson(const std::string& text) {
    LocalStorage::ReadingScope reading;
    auto tree = json::ojson::parse(text);
    auto record = std::make_shared<AllyMinion>();
    json::From(tree, *record);
    // A null or an array under statDic counts as absent, so SetData rebuilds the stats.
    record->hadStatContainer = tree.contains("statDic") && tree["statDic"].is_object();
    std::vector<std::pair<int, AllyMinionStat>> stats;
    if (record->hadStatContainer) stats = json::PairsFrom<int, AllyMinionStat>(tree["statDic"]);
    record->SetObservableData(stats);
    return record;
}

std::shared_ptr<AllyMinion> AllyMinion::Load(int slotId) {
    return LocalStorage::LoadRecord(StorageType::Type::AllyMinion, slotId, &FromJson);
}

} // namespace save
