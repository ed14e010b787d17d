#pragma once
/// The stored-preferences store: string values by key, kept as `preferences.json` in the
/// persistent-data folder. The file is owner-only and replaced atomically on Save.
///
/// A file that is there but cannot be read (damaged, not JSON, a folder in its place) is moved
/// aside under a name of its own before anything else happens, and the store starts empty; such a
/// file is never written over. When it cannot be moved, the store refuses every write.

#include <filesystem>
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
    /// Writes the store now; false (and a logged error) when the file could not be replaced.
    static bool Save();
    /// Forgets what is in memory so the next read loads the file again (tests, restores).
    static void Reload();

    static std::filesystem::path FilePath();
    /// Where the unreadable file found by the last read was moved to; empty when none was.
    static std::filesystem::path SetAsidePath();
};

} // namespace platform
