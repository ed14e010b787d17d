#pragma once
/// The stored-preferences store: string values by key, kept as `preferences.json` in the
/// persistent-data folder. The file is owner-only and replaced atomically on Save.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string value);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    /// Writes the store now; false when the file could not be replaced.
    static bool Save();
    /// Forgets what is in memory so the next read loads the file again (tests, restores).
    static void Reload();
};

} // namespace platform
