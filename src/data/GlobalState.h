#pragma once
/// GlobalState: the process-wide store of every design table, the indexes built over the item
/// tables, the loaded player records and a few flags. Every part of the game reads the data and
/// the records from here. A table list is absent until the importer has read it.

#include "data/DataError.h"
#include "data/Rows.h"
#include "data/Tables.h"
#include "engine/core/Error.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {
class UserStatus;
class Settings;
class SavedSlot;
class SavedSlotInfoList;
class SortedItemList;
} // namespace save
namespace common {
class AtlasImages;
}

namespace data {

template <class Row> using Table = std::optional<std::vector<Row>>;

class GlobalState {
public:
    static inline int currentSaveSlotId = -1;

#define KV_GLOBAL_TABLE(sheet, list, Row) static inline Table<Row> list;
    KV_TABLES(KV_GLOBAL_TABLE)
#undef KV_GLOBAL_TABLE

    // Item indexes built by the loading screen; the first row of a repeated key stays.
    static inline std::map<std::string, ItemMinFdData> minFdDic;
    static inline std::map<std::string, ItemMinToData> minToDic;
    static inline std::map<std::string, ItemComFdData> comFdDic;
    static inline std::map<std::string, ItemComToData> comToDic;
    static inline std::map<std::string, ItemComSkData> comSkDic;
    static inline std::map<std::string, ItemItemInfoData> itemInfoDic;
    static inline std::map<int, std::vector<ItemMinFdData>> minFdDicByLv;
    static inline std::map<int, std::vector<ItemMinToData>> minToDicByLv;
    static inline std::map<int, std::vector<ItemComFdData>> comFdDicByLv;
    static inline std::map<int, std::vector<ItemComToData>> comToDicByLv;
    static inline std::map<int, std::vector<ItemComSkData>> comSkDicByLv;

    static inline std::shared_ptr<save::UserStatus> userStatus;
    static inline std::shared_ptr<save::Settings> settings;
    static inline std::shared_ptr<save::SortedItemList> sortedItemList;
    static inline std::shared_ptr<common::AtlasImages> atlasImgs;
    static inline std::shared_ptr<save::SavedSlot> savedSlot;
    static inline std::shared_ptr<save::SavedSlotInfoList> savedSlotInfoList;

    static inline int puddingItemId = 0;
    static inline int catFoodItemId = 0;
    static inline bool isLoaded = false;
    static inline bool isFinishedLoading = false;
    static inline std::optional<std::map<std::string, std::vector<RewardsDailyData>>> indexedRewardsDaily;
};

/// Every row of a table; a table that is not loaded is a DataError naming it.
template <class Row>
const std::vector<Row>& RowsOf(const Table<Row>& table, const char* tableName = "table") {
    if (!table) throw engine::Error(std::string(tableName) + " is not loaded");
    return *table;
}

/// The row at position `id`; a missing table or an id outside it is a DataError naming the table.
template <class Row>
const Row& RowAt(const Table<Row>& table, long long id, const char* tableName = "table") {
    const std::vector<Row>& rows = RowsOf(table, tableName);
    if (id < 0 || id >= static_cast<long long>(rows.size()))
        throw engine::Error(std::string(tableName) + ": row " + std::to_string(id) + " is outside 0.." +
                            std::to_string(static_cast<long long>(rows.size()) - 1));
    return rows[static_cast<size_t>(id)];
}

/// The row at position `id`, or null when the table is not loaded or has no such row: for the
/// readers that carry on without it.
template <class Row> const Row* RowOrNull(const Table<Row>& table, long long id) {
    if (!table || id < 0 || id >= static_cast<long long>(table->size())) return nullptr;
    return &(*table)[static_cast<size_t>(id)];
}

/// True when the table is loaded and holds at least one row (what the early readers wait for).
template <class Row> bool HasRows(const Table<Row>& table) {
    return table && !table->empty();
}

} // namespace data
