#pragma once
/// SavedSlotInfoList: the summaries of all save slots (at most five), one global file. Each
/// write stamps the current slot's summary with the time of the change.

#include "save/SavedSlotInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {

class SavedSlotInfoList {
public:
    std::optional<std::vector<SavedSlotInfo>> list;
    int maxSlotCount = 5;

    SavedSlotInfoList() = default;
    explicit SavedSlotInfoList(std::vector<SavedSlotInfo> items) : list(std::move(items)) {}

    /// Takes the loaded list, dropping (with a log line) summaries whose slot number is outside
    /// the five slots: the number names a folder and indexes the slot table.
    void SetData(const std::shared_ptr<SavedSlotInfoList>& loaded);
    /// How many slots the list holds (none before it is read).
    size_t Count() const { return list ? list->size() : 0; }
    SavedSlotInfo* GetListData(int slotId);
    int GetListEmptyId() const;
    void AddData(SavedSlotInfo summary);

    /// Stamps the current slot's summary and writes GlobalState's list.
    static void SaveData();
    /// The tutorial phase of the slot in play: None when none is in play or all are finished.
    static data::PhaseTypeEnumData CurrentPhase();

    template <class V> void Fields(V& v) {
        v("list", list);
        v("maxSlotCount", maxSlotCount);
    }
    std::string ToJson() const;
    static std::shared_ptr<SavedSlotInfoList> FromJson(const std::string& text);
    static std::shared_ptr<SavedSlotInfoList> Load();
    /// The list the slot screen shows: the file's (none when it is missing or damaged), with a
    /// summary rebuilt for each slot folder that holds records that load but has none, so that no
    /// slot with records is ever offered as a new game.
    static std::shared_ptr<SavedSlotInfoList> LoadOrRebuild();
    /// A summary made from a slot's own records, or none when none of them loads.
    static std::optional<SavedSlotInfo> RebuildSummary(int slotId);
};

} // namespace save
