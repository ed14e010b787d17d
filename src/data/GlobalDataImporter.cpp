/*
 * Loads the design tables into GlobalState and, separately, checks them for faults. Both paths
 * expand the same KV_TABLES list and go through Load, which turns a sheet name into a vector of
 * rows. ImportTables stores the lists and stops at the first engine::Error, whereas CheckTables
 * drops each list after checking it and carries on to the next. Awake runs the import alone, so
 * the ID and key checks don't run at game start.
 */
#include "data/GlobalDataImporter.h"

#include "data/GlobalState.h"
#include "data/TableReader.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <set>
#include <type_traits>

namespace data {

namespace {

std::string FileOf(const char* sheet) {
    return fmt::format("JsonData/{}.txt", sheet);
}

template <class Row> std::optional<std::vector<Row>> Load(const char* sheet) {
    std::string file = FileOf(sheet);
    auto text = engine::Assets::ReadText(file);
    // Fail must not return here, because the next line dereferences text.
    if (!text) engine::Fail("{}: the table file is missing", file);
    // An empty file gives nullopt, not an empty vector, so the import leaves that list absent
    // without a fault while CheckTables reports it.
    if (text->empty()) return std::nullopt;
    return TableReader::Read<Row>(*text, file);
}

template <class Row> constexpr bool HasIntId() {
    // The requires test comes first so that Row{}.ID is named only for rows that have an ID. Rows
    // with a Text ID also give false.
    if constexpr (requires(Row r) { r.ID; }) return std::is_same_v<decltype(Row{}.ID), std::int32_t>;
    return false;
}

// Rows are looked up by position, so a row whose ID is not its position points elsewhere.
template <class Row>
void CheckIds(const std::vector<Row>& rows, const std::string& file, std::vector<std::string>& out) {
    if constexpr (HasIntId<Row>()) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].ID != static_cast<std::int32_t>(i))
                out.push_back(fmt::format("{}: row {}, column ID: holds {}, but rows are found by position",
                                          file, i, rows[i].ID));
    }
}

template <class Row, class KeyOf>
void CheckUnique(const std::vector<Row>& rows, const std::string& file, const char* column, KeyOf key,
                 std::vector<std::string>& out) {
    std::set<std::string> seen;
    // The first row with a key passes and later ones are reported: keys A, B, A give one problem,
    // at row 2.
    for (size_t i = 0; i < rows.size(); ++i)
        if (!seen.insert(key(rows[i])).second)
            out.push_back(
                fmt::format("{}: row {}, column {}: the key \"{}\" repeats", file, i, column, key(rows[i])));
}

template <class Row>
void CheckRows(const std::vector<Row>& rows, const std::string& file, std::vector<std::string>& out) {
    CheckIds(rows, file, out);
    // These branches must be if constexpr, since each lambda names a column that other row types
    // lack.
    if constexpr (std::is_same_v<Row, SoundDefaultValueData>)
        CheckUnique(
            rows, file, "SoundDefaultKey", [](auto& r) { return EnumName(r.SoundDefaultKey); }, out);
    if constexpr (std::is_same_v<Row, TutorialDefaultValueData>)
        CheckUnique(
            rows, file, "TutorialDefaultKey", [](auto& r) { return EnumName(r.TutorialDefaultKey); }, out);
    if constexpr (std::is_same_v<Row, PolicyContractData>)
        CheckUnique(
            rows, file, "PolicyType", [](auto& r) { return EnumName(r.PolicyType); }, out);
    if constexpr (std::is_same_v<Row, RewardsTutorialData>)
        CheckUnique(
            rows, file, "TutorialRewardType", [](auto& r) { return EnumName(r.TutorialRewardType); }, out);
}

} // namespace

std::optional<std::string> ImportTables() {
    try {
// The assignment runs only after Load returns, so a throw leaves this list as it was and the
// earlier ones filled.
#define KV_IMPORT(sheet, list, Row) GlobalState::list = Load<Row>(#sheet);
        KV_TABLES(KV_IMPORT)
#undef KV_IMPORT
    } catch (engine::Error& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::vector<std::string> CheckTables() {
    std::vector<std::string> problems;
// Each table has its own try block, so one unreadable table adds one message and the rest are
// still checked.
#define KV_CHECK(sheet, list, Row)                                                                           \
    try {                                                                                                    \
        auto rows = Load<Row>(#sheet);                                                                       \
        if (!rows)                                                                                           \
            problems.push_back(FileOf(#sheet) + ": the table file is empty");                                \
        else                                                                                                 \
            CheckRows(*rows, FileOf(#sheet), problems);                                                      \
    } catch (engine::Error & e) {                                                                            \
        problems.push_back(e.what());                                                                        \
    }
    KV_TABLES(KV_CHECK)
#undef KV_CHECK
    return problems;
}

void GlobalDataImporter::Awake() {
    if (auto fault = ImportTables()) {
        engine::LogError("디자인 테이블을 읽지 못했습니다: {}", *fault);
        engine::Engine::Get().RequestQuit();
    }
}

} // namespace data
