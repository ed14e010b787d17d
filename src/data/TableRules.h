#pragma once
/// The rules that the game's code demands of the design tables' rows, beyond what the reader
/// checks: references between tables, texts filled in both languages, and the row rules of the
/// stages, combat, tactics and shop. Each problem names its table, row and rule.

#include <string>
#include <vector>

namespace data {

/// The skill forge shows one chance label per attempt, so every upgradable skill tops out at
/// this many labels + 1; the forge's layout must carry as many.
inline constexpr int kForgeChanceLabels = 9;
/// The version the game is released as; the tutorial's "not applied up to" version must sort
/// before it as text.
inline constexpr const char* kAppVersion = KV_VERSION;

/// Checks the tables loaded in GlobalState; tables that are not loaded are skipped.
std::vector<std::string> CheckTableRules();

} // namespace data
