#pragma once
/// TextKeys: the check that every text a layout names by key ("GUI:12", "Desc:657", or a label
/// list entry "path GUIText 89") is a row of its table written in both languages, so no screen
/// shows a blank or a raw key.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

/// What is wrong with row `id` of the text table a key prefix ("GUI", "Desc", ...) or a label
/// sheet ("GUIText", "Description", "3", ...) names; nullopt when the row is fine or the name
/// is no text table.
std::optional<std::string> TextRowFault(std::string_view table, long long id);

/// The faults of the text keys and label lists in one layout file, each naming the file and key.
std::vector<std::string> CheckTextKeys(std::string_view file, std::string_view xml);

} // namespace data
