#pragma once
/// Files in the app's persistent-data folder. Writes go to a temporary file beside the target,
/// are flushed to disk and then renamed over it, so a crash leaves either the old or the new file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    /// The persistent-data folder; set once at start-up (tests point it at a scratch folder).
    static void SetDataRoot(std::filesystem::path root);
    static const std::filesystem::path& DataRoot();

    static bool CreateFolder(const std::filesystem::path& folder);
    static bool FolderExists(const std::filesystem::path& folder);
    static bool FileExists(const std::filesystem::path& file);
    /// Replaces the file's content atomically; false (and the old file untouched) on any failure.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes,
                            std::string* error = nullptr);
    static std::optional<std::string> Read(const std::filesystem::path& file);
    static bool Delete(const std::filesystem::path& file);
    /// Deletes a folder with everything in it; a missing folder is no error.
    static bool DeleteFolder(const std::filesystem::path& folder);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

} // namespace platform
