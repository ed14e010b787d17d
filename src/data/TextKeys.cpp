/*
 * Scans a layout's raw text for double-quoted attributes and looks up each text key in the
 * localization tables. The scan yields a table name and a row number, the name picks the table,
 * and one shared row test words the fault, to which the scan adds file and key. The tables are
 * read straight from GlobalState, so they must be loaded before a check.
 */
#include "data/TextKeys.h"

#include "data/GlobalState.h"

#include <fmt/format.h>
#include <regex>
#include <sstream>

namespace data {

namespace {

using G = GlobalState;

// The id is a zero-based position, so a table of 90 rows takes 0 to 89. A table that is not loaded
// gives the same fault as an id out of range.
template <class Row>
std::optional<std::string> Fault(const Table<Row>& rows, const char* sheet, long long id) {
    if (!rows || id < 0 || id >= static_cast<long long>(rows->size()))
        return fmt::format("{} has no row {}", sheet, id);
    const Row& row = (*rows)[id];
    // Tested before the single languages, or a fully blank row would be reported as lacking Korean
    // alone.
    if (row.KR.empty() && row.EN.empty()) return fmt::format("{} row {} is empty", sheet, id);
    if (row.KR.empty()) return fmt::format("{} row {} has no Korean text", sheet, id);
    if (row.EN.empty()) return fmt::format("{} row {} has no English text", sheet, id);
    return std::nullopt;
}

} // namespace

std::optional<std::string> TextRowFault(std::string_view table, long long id) {
    // Key prefixes of the layouts, then the sheet names and numbers of label lists.
    if (table == "Type" || table == "0") return Fault(G::localizationTypeDatas, "LocalizationType", id);
    if (table == "Item" || table == "1") return Fault(G::localizationItemDatas, "LocalizationItem", id);
    if (table == "Desc" || table == "Description" || table == "2")
        return Fault(G::localizationDescriptionDatas, "LocalizationDescription", id);
    if (table == "GUI" || table == "GUIText" || table == "3")
        return Fault(G::localizationGUITextDatas, "LocalizationGUIText", id);
    if (table == "Label" || table == "4") return Fault(G::localizationLabelDatas, "LocalizationLabel", id);
    if (table == "Guide" || table == "GuideMessage" || table == "5")
        return Fault(G::localizationGuideMessageDatas, "LocalizationGuideMessage", id);
    if (table == "Chapter") return Fault(G::localizationChapterDatas, "LocalizationChapter", id);
    if (table == "Store") return Fault(G::localizationStoreDatas, "LocalizationStore", id);
    if (table == "Operation") return Fault(G::localizationOperationDatas, "LocalizationOperation", id);
    if (table == "Timed") return Fault(G::localizationTimedMessageDatas, "LocalizationTimedMessage", id);
    if (table == "Unit") return Fault(G::localizationUnitDatas, "LocalizationUnit", id);
    if (table == "Submission") return Fault(G::localizationSubmissionDatas, "LocalizationSubmission", id);
    if (table == "Daily") return Fault(G::localizationDailyMissonDatas, "LocalizationDailyMisson", id);
    // An unknown name is no fault, since other attribute values of the form "word:number" reach
    // this point too.
    return std::nullopt;
}

std::vector<std::string> CheckTextKeys(std::string_view file, std::string_view xml) {
    std::vector<std::string> faults;
    auto report = [&](const std::string& key, long long id, const std::string& table) {
        if (auto fault = TextRowFault(table, id))
            faults.push_back(fmt::format("{}: {}: {}", file, key, *fault));
    };
    static const std::regex attribute(R"re(([A-Za-z_.]+)="([^"]*)")re");
    // The whole value must match, so "GUI:12" is a key and "see GUI:12" is not. Six digits at most
    // keep std::stoll from overflowing.
    static const std::regex key(R"re(([A-Za-z]+):([0-9]{1,6}))re");
    static const std::regex rowId("[0-9]{1,6}");
    // The regex iterators point into this copy, so it must outlive the loop.
    const std::string text(xml);
    for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
        const std::string name = (*it)[1], value = (*it)[2];
        std::smatch m;
        if (std::regex_match(value, m, key)) report(value, std::stoll(m[2]), m[1]);
        if (name != "labels") continue;
        // A label list: "path sheet id" entries between semicolons.
        std::stringstream list(value);
        std::string entry;
        // "Title GUIText 89;Sub 3 7" checks rows 89 and 7, both of LocalizationGUIText. Entries
        // with fewer than three words or a non-numeric id are skipped.
        while (std::getline(list, entry, ';')) {
            std::stringstream parts(entry);
            std::string path, sheet, id;
            if (parts >> path >> sheet >> id && std::regex_match(id, rowId))
                report(fmt::format("{} {}", sheet, id), std::stoll(id), sheet);
        }
    }
    return faults;
}

} // namespace data
