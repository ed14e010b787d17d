/*
 * Turns clock readings and text into whole-second times and back, with the date library doing the
 * calendar work. Both parsers check the characters first, then let the stream's fail state decide,
 * and return no value on failure. The pattern functions share ToStrftime, so one pattern string
 * serves for writing and reading.
 */
#include "common/DateTime.h"

#include <ctime>
#include <date/date.h>
#include <sstream>
#include <string_view>

namespace common {

DateTime MinDateTime() {
    return date::sys_days(date::year(1) / 1 / 1);
}

DateTime NowUtc() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

DateTime NowLocal() {
    return ToLocal(NowUtc());
}

// The wall-clock fields are rebuilt as if they were UTC: 15:30 UTC in a zone nine hours ahead
// becomes 00:30 of the next day. Converting the result again would shift it twice.
DateTime ToLocal(DateTime utc) {
    std::time_t now = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return date::sys_days(date::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday) +
           std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
           std::chrono::seconds(local.tm_sec);
}

std::string FormatIso(DateTime t) {
    return date::format("%Y-%m-%dT%H:%M:%S", t);
}

namespace {

// The date library reads seconds as a decimal number and takes a lone "." for one, as a NaN that it
// then converts to whole seconds; so only digits and the format's own separators reach it.
bool DigitsAndSeparators(std::string_view text, std::string_view separators) {
    for (char c : text)
        if ((c < '0' || c > '9') && separators.find(c) == std::string_view::npos) return false;
    return true;
}

} // namespace

std::optional<DateTime> ParseIso(const std::string& text) {
    // The first 19 characters hold the date and the time down to the second. A fraction, "Z" or
    // offset after them is cut off, and the offset is not applied to the result.
    if (!DigitsAndSeparators(std::string_view(text).substr(0, 19), "-T:")) return std::nullopt;
    std::istringstream in(text.substr(0, 19));
    DateTime t;
    in >> date::parse("%Y-%m-%dT%H:%M:%S", t);
    if (in.fail()) return std::nullopt;
    return t;
}

static std::string ToStrftime(const std::string& pattern) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        // On a match, take writes the conversion and moves i past the token, so the chain below
        // stops at the first hit. Case matters: MM is the month, mm the minutes.
        auto take = [&](const char* token, const char* conversion) {
            size_t n = std::char_traits<char>::length(token);
            if (pattern.compare(i, n, token) != 0) return false;
            out += conversion;
            i += n;
            return true;
        };
        if (take("yyyy", "%Y") || take("MM", "%m") || take("dd", "%d") || take("HH", "%H") ||
            take("mm", "%M") || take("ss", "%S"))
            continue;
        out += pattern[i++];
    }
    return out;
}

std::string FormatPattern(DateTime t, const std::string& pattern) {
    return date::format(ToStrftime(pattern), t);
}

std::optional<DateTime> ParsePattern(const std::string& text, const std::string& pattern) {
    std::string separators;
    for (char c : pattern)
        if (std::string_view("yMdHms").find(c) == std::string_view::npos) separators += c;
    if (!DigitsAndSeparators(text, separators)) return std::nullopt;
    std::istringstream in(text);
    DateTime t;
    in >> date::parse(ToStrftime(pattern), t);
    if (in.fail()) return std::nullopt;
    return t;
}

} // namespace common
