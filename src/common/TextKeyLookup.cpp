/*
 * Resolves a key made of a sheet name, a colon and a row number to the text of that row. The
 * answer has three forms: nullopt for text that is not a key, an empty string for a proper key
 * whose text cannot be had, and the row's text otherwise. Callers must keep the first two apart.
 */
#include "common/TextKeyLookup.h"

#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include <exception>
#include "engine/core/Log.h"

#include <charconv>

namespace common {

std::optional<std::string> TextKeyLookup(std::string_view key) {
    auto colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Splits at the first colon, so "GUI:1:2" has the row "1:2", which the number check below
    // refuses.
    std::string_view sheet = key.substr(0, colon), row = key.substr(colon + 1);
    int id = 0;
    auto [end, ec] = std::from_chars(row.data(), row.data() + row.size(), id);
    // The whole row must be consumed: "12a" stops at the letter, an empty row yields no number and
    // a value too large for int reports an error, and all three mean "not a key". A leading minus
    // is accepted, so "GUI:-1" goes on to the getter as -1.
    if (ec != std::errc() || end != row.data() + row.size()) return std::nullopt;
    using Getter = std::string (LocalizationUtil::*)(int);
    static const std::pair<std::string_view, Getter> sheets[] = {
        {"GUI", &LocalizationUtil::GetGUIText},
        {"Desc", &LocalizationUtil::GetDescriptionText},
        {"Guide", &LocalizationUtil::GetGuideMsgText},
        {"Timed", &LocalizationUtil::GetTimedMsgText},
        {"Label", &LocalizationUtil::GetLabelText},
        {"Item", &LocalizationUtil::GetItemNameText},
        {"Type", &LocalizationUtil::GetTypeText},
        {"Unit", &LocalizationUtil::GetUnitText},
        {"Chapter", &LocalizationUtil::GetChapterText},
        {"Store", &LocalizationUtil::GetStoreText},
        {"Operation", &LocalizationUtil::GetOperationText},
        {"Submission", &LocalizationUtil::GetSubmissionText},
        {"Daily", &LocalizationUtil::GetDailyMissonText},
    };
    for (auto& [name, getter] : sheets) {
        if (name != sheet) continue;
        // Tested only once the sheet name has matched, so ordinary text with an unknown prefix
        // still answers nullopt while the service or the settings are absent.
        if (!LocalizationUtil::instance || !data::GlobalState::settings) return std::string();
        try {
            return (LocalizationUtil::instance->*getter)(id);
        } catch (const std::exception& e) {
            // Drawing goes on; the log names the key, and tests fail on it.
            engine::LogError("text key \"{}\": {}", key, e.what());
            return std::string();
        }
    }
    return std::nullopt;
}

} // namespace common
