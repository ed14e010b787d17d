#pragma once
/// The rules that the game's code demands of the design tables' rows, beyond what the reader
/// checks: references between tables, texts filled in both languages, and the row rules of the
/// stages, combat, tactics and shop. Each problem names its table, row and rule.

#include <string>
#include <vector>

namespace data {

/// Checks the tables loaded in GlobalState; tables that are not loaded are skipped.
std::vector<std::string> CheckTableRules();

} // namespace data
