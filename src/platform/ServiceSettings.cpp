#include "platform/ServiceSettings.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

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
        settings.homeUrl = json.value("homeUrl", settings.homeUrl);
        settings.forumUrl = json.value("forumUrl", settings.forumUrl);
        settings.supportMail = json.value("supportMail", settings.supportMail);
        settings.privacyUrl = json.value("privacyUrl", "");
        settings.termsUrl = json.value("termsUrl", "");
        settings.cloudFolder = json.value("cloudFolder", "");
        settings.cloudUrl = WithScheme(json.value("cloudUrl", ""));
    } catch (const std::exception& e) {
        engine::LogWarning("{}: ignored ({}); the services stay local", path.string(), e.what());
        return {};
    }
    return settings;
}

std::string ServiceSettings::WithScheme(const std::string& address) {
    if (address.empty() || address.find("://") != std::string::npos) return address;
    return "https://" + address;
}

} // namespace platform
