#pragma once
/// Date-times of the records: whole seconds on the UTC clock (or, for the slot list, a local
/// wall-clock time kept the same way). The minimum value stands for "not set".

#include <chrono>
#include <optional>
#include <string>

namespace common {

using DateTime = std::chrono::sys_seconds;

/// 0001-01-01 00:00:00, the value of a date-time that was never set.
DateTime MinDateTime();
DateTime NowUtc();
/// The local wall-clock time, held on the same clock so that it formats as the phone shows it.
DateTime NowLocal();
/// A UTC time as the phone's wall clock shows it, held on the same clock.
DateTime ToLocal(DateTime utc);
/// "yyyy-MM-ddTHH:mm:ss", the save files' form.
std::string FormatIso(DateTime t);
/// Reads the save form, with or without fractions and a trailing "Z" or offset.
std::optional<DateTime> ParseIso(const std::string& text);
/// Formats with a date pattern of the "yyyy-MM-dd HH:mm:ss" family.
std::string FormatPattern(DateTime t, const std::string& pattern);
std::optional<DateTime> ParsePattern(const std::string& text, const std::string& pattern);

} // namespace common
