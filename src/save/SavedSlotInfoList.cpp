/*
 * Keeps the slot summaries and can rebuild one from a slot's own record files. A summary is found
 * by slotId, not by its place in the list, and GetListData returns a pointer into the vector, so
 * adding to the list can leave that pointer dangling. SaveData works on GlobalState's list and
 * needs a summary for the current slot in it. LoadOrRebuild writes its own list directly, and so
 * does not depend on a current slot.
 */
#include "save/SavedSlotInfoList.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"
#include "save/Stage.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>

namespace save {

using data::GlobalState;
using data::PhaseTypeEnumData;

std::string SavedSlotInfo::UpdatedDt() const {
    return common::FormatPattern(updatedDt, "yyyy/MM/dd HH:mm:ss");
}

void SavedSlotInfo::SetUpdatedDt(const std::string& text) {
    auto t = common::ParsePattern(text, "yyyy/MM/dd HH:mm:ss");
    if (!t) engine::Fail("\"{}\" is not a date-time of the form yyyy/MM/dd HH:mm:ss", text);
    updatedDt = *t;
}

// Only the presence of a key counts, not its value. With Phase1 and Phase3 present the answer is
// Phase2.
PhaseTypeEnumData SavedSlotInfo::GetCurrentPhase() const {
    for (auto p : {PhaseTypeEnumData::Phase1, PhaseTypeEnumData::Phase2, PhaseTypeEnumData::Phase3,
                   PhaseTypeEnumData::Phase4})
        if (!phaseClear.count(p)) return p;
    return PhaseTypeEnumData::None;
}

// A phase already present changes nothing and writes nothing. With isSkip the mark stays in memory
// until some later write.
void SavedSlotInfo::SetPhaseData(PhaseTypeEnumData phase, bool isSkip) {
    if (phaseClear.count(phase)) return;
    phaseClear[phase] = true;
    if (!isSkip) SavedSlotInfoList::SaveData();
}

// Starts from an empty list, so a null argument leaves one that is set but empty. The slot limit
// is fixed at 5, whatever the loaded record says: slotId 4 is kept and 5 is dropped.
void SavedSlotInfoList::SetData(const std::shared_ptr<SavedSlotInfoList>& loaded) {
    list = std::vector<SavedSlotInfo>();
    maxSlotCount = 5;
    if (!loaded) return;
    const auto& from = loaded->list;
    if (!from) return;
    for (const auto& s : *from) {
        if (s.slotId < 0 || s.slotId >= maxSlotCount) {
            common::VexilUtil::DebugLogError(
                fmt::format("슬롯 목록의 slotId {}는 0~{} 밖이라 무시합니다.", s.slotId, maxSlotCount - 1));
            continue;
        }
        list->push_back(s);
    }
}

PhaseTypeEnumData SavedSlotInfoList::CurrentPhase() {
    auto& slots = GlobalState::savedSlotInfoList;
    auto* info = slots ? slots->GetListData(GlobalState::currentSaveSlotId) : nullptr;
    return info ? info->GetCurrentPhase() : PhaseTypeEnumData::None;
}

SavedSlotInfo* SavedSlotInfoList::GetListData(int slotId) {
    if (!list) return nullptr;
    for (auto& s : *list)
        if (s.slotId == slotId) return &s;
    return nullptr;
}

// Returns the lowest free slot, or -1 when all are taken or the list is unset. Slots 0, 1 and 3 in
// use give 2.
int SavedSlotInfoList::GetListEmptyId() const {
    if (!list) return -1;
    std::vector<bool> used(static_cast<size_t>(maxSlotCount), false);
    for (auto& s : *list)
        if (s.slotId >= 0 && s.slotId < maxSlotCount) used[static_cast<size_t>(s.slotId)] = true;
    for (int i = 0; i < maxSlotCount; ++i)
        if (!used[static_cast<size_t>(i)]) return i;
    return -1;
}

// The final SaveData stamps and writes through GlobalState, so this should be the list held there,
// with currentSaveSlotId already naming a slot in it.
void SavedSlotInfoList::AddData(SavedSlotInfo summary) {
    summary.Stamp(common::NowLocal());
    if (!list) list = std::vector<SavedSlotInfo>();
    list->push_back(std::move(summary));
    SaveData();
}

void SavedSlotInfoList::SaveData() {
    if (LocalStorage::IsReading()) return;
    auto& all = GlobalState::savedSlotInfoList;
    SavedSlotInfo* current = all ? all->GetListData(GlobalState::currentSaveSlotId) : nullptr;
    if (!current)
        engine::Fail("현재 GlobalState.savedSlotInfoList.list의 {0} 번째 데이터가 없음. 현재 "
                     "GlobalState.savedSlotInfoList.list의 Count: {1}",
                     GlobalState::currentSaveSlotId, all ? all->Count() : 0);
    current->Stamp(common::NowLocal());
    LocalStorage::SaveData(all->ToJson(), StorageType::Type::SavedSlotInfoList, -1);
}

std::string SavedSlotInfoList::ToJson() const {
    return json::To(*this).dump();
}

std::shared_ptr<SavedSlotInfoList> SavedSlotInfoList::FromJson(const std::string& text) {
    LocalStorage::ReadingScope reading;
    auto record = std::make_shared<SavedSlotInfoList>();
    json::From(json::ojson::parse(text), *record);
    // Overrides the count read from the file, since GetListEmptyId sizes its table by it.
    record->maxSlotCount = 5;
    return record;
}

std::shared_ptr<SavedSlotInfoList> SavedSlotInfoList::Load() {
    return LocalStorage::LoadRecord(StorageType::Type::SavedSlotInfoList, -1, &FromJson);
}

namespace {

constexpr StorageType::Type kSlotRecords[] = {StorageType::Type::Inventory, StorageType::Type::Stage,
                                              StorageType::Type::Commander, StorageType::Type::AllyMinion,
                                              StorageType::Type::RewardDaily};

// The time of the slot's newest record file, in local time: when the slot last changed.
common::DateTime NewestChange(int slotId) {
    namespace fs = std::filesystem;
    std::optional<fs::file_time_type> newest;
    for (auto type : kSlotRecords) {
        // With an error code, a missing file is skipped instead of throwing.
        std::error_code error;
        auto when = fs::last_write_time(LocalStorage::FilePath(type, slotId), error);
        if (!error && (!newest || when > *newest)) newest = when;
    }
    if (!newest) return common::NowLocal();
    // File times use their own clock, so the value is converted to system time before it becomes
    // local time.
    auto utc = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(*newest));
    return common::ToLocal(utc);
}

} // namespace

// File existence is checked first, so a slot without records costs no loading. Stage is loaded
// before the others because it also supplies the progress shown; the others are tried only until
// one loads.
std::optional<SavedSlotInfo> SavedSlotInfoList::RebuildSummary(int slotId) {
    bool anyRecord = false;
    for (auto type : kSlotRecords)
        anyRecord = anyRecord || platform::Files::Exists(LocalStorage::FilePath(type, slotId));
    if (!anyRecord) return std::nullopt;
    auto stage = Stage::Load(slotId);
    bool loads = stage != nullptr;
    for (auto type : kSlotRecords)
        if (!loads && type != StorageType::Type::Stage)
            loads = LocalStorage::LoadData(type, slotId).has_value();
    if (!loads) return std::nullopt;
    SavedSlotInfo summary;
    summary.slotId = slotId;
    summary.createdVersion = platform::AppVersion();
    summary.Stamp(NewestChange(slotId));
    // Without a cleared battle stage the summary keeps its defaults, Normal with chapter 0 and
    // stage 0, and no phase is marked.
    if (auto last = stage ? stage->GetLastClearedStage() : std::nullopt) {
        summary.difficulty = last->Difficulty;
        summary.chapter = last->Chapter;
        summary.stage = last->StageNum;
        // A slot that has won a battle is past the drill; without the list there is no telling
        // how far, and leading a veteran through it again would be worse than skipping the rest.
        for (auto phase : {PhaseTypeEnumData::Phase1, PhaseTypeEnumData::Phase2, PhaseTypeEnumData::Phase3,
                           PhaseTypeEnumData::Phase4})
            summary.phaseClear[phase] = true;
    }
    return summary;
}

std::shared_ptr<SavedSlotInfoList> SavedSlotInfoList::LoadOrRebuild() {
    auto list = Load();
    if (!list) list = std::make_shared<SavedSlotInfoList>();
    bool rebuilt = false;
    for (int slot = 0; slot < 5; ++slot) {
        if (list->GetListData(slot)) continue;
        auto summary = RebuildSummary(slot);
        if (!summary) continue;
        common::VexilUtil::DebugLogWarning(
            fmt::format("슬롯 목록에 없는 {}번 슬롯을 그 기록에서 되살렸습니다.", slot));
        // value_or covers a list that was never set. Rebuilt summaries go at the end, so list
        // order need not follow slot order.
        std::vector<SavedSlotInfo> summaries = list->list.value_or(std::vector<SavedSlotInfo>());
        summaries.push_back(std::move(*summary));
        list->list = std::move(summaries);
        rebuilt = true;
    }
    // Written at once, so that the list on disk shows every slot again; the damaged one, if any,
    // is already set aside.
    if (rebuilt) LocalStorage::SaveData(list->ToJson(), StorageType::Type::SavedSlotInfoList, -1);
    return list;
}

} // namespace save
