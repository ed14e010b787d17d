#pragma once
/// TextKeyLookup: what a text key of a layout ("GUI:89", "Desc:610", "Timed:45") shows: the row of
/// that text table in the player's language, through the text service. Nothing before the service
/// and the settings exist, so no key is ever shown raw.

#include <optional>
#include <string>
#include <string_view>

namespace common {

std::optional<std::string> TextKeyLookup(std::string_view key);

} // namespace common
