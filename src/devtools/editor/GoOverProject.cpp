/*
 * Scans the EN column of the localization tables for letters of caseless scripts and counts the
 * hits. Run walks the sheet list, parses each file as a JSON array and hands the EN strings to
 * CheckKR, which decodes the UTF-8 one character at a time and stops at the first match.
 */
#include "devtools/editor/GoOverProject.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace devtools {

namespace {

// Decodes the next UTF-8 character; a broken sequence reads as one replacement character.
char32_t Next(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow and how many of its own bits count. For EA B0 80,
    // more is 2 and the mask 0x0F leaves 0xA; the two loop steps give 0x2B0 and then 0xAC00, the
    // first Hangul syllable.
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = c & (0x3F >> more);
    for (int k = 0; k < more && i < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return more ? cp : 0xFFFD;
}

// Letters without case: Hangul, kana, CJK ideographs and the like. Latin, Greek and Cyrillic
// letters have case and pass; so do digits, punctuation and symbols.
bool IsOtherLetter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3041 && c <= 0x30FF) || (c >= 0x3131 && c <= 0x318E) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xD7B0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x0590 && c <= 0x05FF) || (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0E00 && c <= 0x0E7F);
}

// Rows whose English text is meant to hold another script: the language picker names each
// language in its own.
bool NamesALanguage(const std::string& sheet, int index) {
    // The index is the row's zero-based place in the array, so inserting a row above it in GUIText
    // means changing this number.
    return sheet == "GUIText" && index == 70;
}

} // namespace

const std::vector<std::string>& GoOverProject::Sheets() {
    // A sheet listed twice is read twice, so a hit in it is logged and counted twice.
    static const std::vector<std::string> sheets{"Submission",
                                                 "AchievementDescription",
                                                 "Operation",
                                                 "Chapter",
                                                 "TimedMessage",
                                                 "DevErrorMessage",
                                                 "DevErrorMessage",
                                                 "Unit",
                                                 "Type",
                                                 "Description",
                                                 "GuideMessage",
                                                 "Item",
                                                 "Store",
                                                 "Label",
                                                 "GUIText",
                                                 "DailyMisson"};
    return sheets;
}

bool GoOverProject::CheckKR(const std::string& sheet, const std::string& text, int index) {
    for (size_t i = 0; i < text.size();)
        if (IsOtherLetter(Next(text, i))) {
            engine::LogWarning("<color=#FF0000>한글포함</color> {}의 {}번째 : [{}]", sheet, index, text);
            return true;
        }
    return false;
}

int GoOverProject::Run(const std::filesystem::path& jsonDataFolder) {
    engine::LogInfo("-------------------[다국어]-----------------");
    int found = 0;
    for (const std::string& sheet : Sheets()) {
        std::ifstream in(jsonDataFolder / ("Localization" + sheet + ".txt"));
        if (sheet == "AchievementDescription" || !in) continue; // read by the makers' list, not examined
        // With exceptions off, malformed JSON comes back as a discarded value, which is not an
        // array; it lands in the branch below and adds one to the result.
        auto rows = nlohmann::json::parse(in, nullptr, false);
        if (!rows.is_array()) {
            engine::LogWarning("Localization{}.txt is not a list of rows", sheet);
            ++found;
            continue;
        }
        // The order of the tests matters: contains must come before the access by EN, which would
        // insert a null into a row lacking the key, and the exempt row must drop out before
        // CheckKR logs it.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].is_object() && rows[i].contains("EN") && rows[i]["EN"].is_string() &&
                !NamesALanguage(sheet, static_cast<int>(i)) &&
                CheckKR(sheet, rows[i]["EN"].get<std::string>(), static_cast<int>(i)))
                ++found;
    }
    return found;
}

} // namespace devtools
