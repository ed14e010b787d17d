#pragma once
/// ServiceSettings: the addresses of the outside services, from the optional services.json in
/// the data folder. A missing file or key leaves the embedded default, which contacts nobody:
///
///     { "timeUrl": "https://example.org/", "configUrl": "https://example.org/config.json" }

#include <filesystem>
#include <string>

namespace platform {

struct ServiceSettings {
    std::string timeUrl;   // a site whose answers carry a "date" header
    std::string configUrl; // a JSON object of configuration values

    /// Reads `folder`/services.json; a file that does not parse is logged and ignored.
    static ServiceSettings Load(const std::filesystem::path& folder);
};

} // namespace platform
