/*
 * Turns services.json into a ServiceSettings value, starting from the struct's defaults and
 * overwriting them key by key. Load puts request addresses through WithScheme and the links and
 * mailbox through Checked, which applies a Rule made from IsOpenableLink or IsMailbox. One refused
 * link costs only its own key, while a parse error or a value of the wrong type throws and drops
 * the whole file.
 */
#include "platform/ServiceSettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
// Lowers only the characters of `text`, so `prefix` has to be written in lower case; the size test
// keeps std::equal from reading past the end of a shorter text.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

struct Rule {
    bool (*accepted)(const std::string&);
    const char* what;
};
const Rule kLink{ServiceSettings::IsOpenableLink, "an http, https or mailto address"};
const Rule kMailbox{ServiceSettings::IsMailbox, "a plain mail address"};

// A value of the file that passes the rule, else the fallback, with a warning naming the key.
std::string Checked(const nlohmann::json& json, const char* key, const std::string& fallback,
                    const Rule& rule, const std::filesystem::path& path) {
    std::string value = json.value(key, fallback);
    // The fallback is let through unchecked, so an absent policy page stays empty without a
    // warning.
    if (value == fallback || rule.accepted(value)) return value;
    engine::LogWarning("{}: {} is ignored: \"{}\" is not {}", path.string(), key, value, rule.what);
    return fallback;
}
} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& folder) {
    ServiceSettings settings;
    auto path = folder / "services.json";
    std::ifstream in(path);
    if (!in) return settings;
    try {
        auto json = nlohmann::json::parse(in);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        settings.timeUrl = WithScheme(json.value("timeUrl", ""));
        settings.configUrl = WithScheme(json.value("configUrl", ""));
        settings.worldTimeUrl = WithScheme(json.value("worldTimeUrl", ""));
        settings.homeUrl = Checked(json, "homeUrl", settings.homeUrl, kLink, path);
        settings.forumUrl = Checked(json, "forumUrl", settings.forumUrl, kLink, path);
        settings.supportMail = Checked(json, "supportMail", settings.supportMail, kMailbox, path);
        settings.privacyUrl = Checked(json, "privacyUrl", "", kLink, path);
        settings.termsUrl = Checked(json, "termsUrl", "", kLink, path);
        settings.cloudFolder = json.value("cloudFolder", "");
        settings.cloudUrl = WithScheme(json.value("cloudUrl", ""));
    } catch (const std::exception& e) {
        engine::LogWarning("{}: ignored ({}); the services stay local", path.string(), e.what());
        // A fresh value is returned because `settings` may be half filled when a later key throws:
        // a cloudFolder that is not a string also discards a timeUrl already read.
        return {};
    }
    return settings;
}

bool ServiceSettings::IsOpenableLink(const std::string& link) {
    return StartsWithNoCase(link, "https://") || StartsWithNoCase(link, "http://") ||
           StartsWithNoCase(link, "mailto:");
}

bool ServiceSettings::IsMailbox(const std::string& address) {
    auto at = address.find('@');
    if (at == 0 || at == std::string::npos || at + 1 == address.size() || address.front() == '-')
        return false;
    // The short list of allowed characters turns away spaces, '?' and '&', so
    // "me@host?cc=you@host" fails at the '?'.
    return std::all_of(address.begin(), address.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("@._+-").find(c) != std::string_view::npos;
    });
}

std::string ServiceSettings::WithScheme(const std::string& address) {
    if (address.empty() || address.find("://") != std::string::npos) return address;
    return "https://" + address;
}

} // namespace platform
