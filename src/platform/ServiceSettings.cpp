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
        settings.timeUrl = json.value("timeUrl", "");
        settings.configUrl = json.value("configUrl", "");
    } catch (const std::exception& e) {
        engine::LogWarning("{}: ignored ({}); the services stay local", path.string(), e.what());
        return {};
    }
    return settings;
}

} // namespace platform
