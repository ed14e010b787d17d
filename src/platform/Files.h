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

    /// Creates the folder and any missing parent; `code` gets the system's error number on failure.
    static bool CreateFolder(const std::filesystem::path& folder, int* code = nullptr);
    static bool FolderExists(const std::filesystem::path& folder);
    static bool FileExists(const std::filesystem::path& file);
    /// Anything at the path: a file, a folder or anything else.
    static bool Exists(const std::filesystem::path& path);
    /// Replaces the file's content atomically; false (and the old file untouched) on any failure.
    /// `error` gets a line saying which step failed and why, `code` the system's error number.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes,
                            std::string* error = nullptr, int* code = nullptr);
    /// Error numbers of a failed write: the folder or the disk refuses writes, or the disk is full.
    static bool IsReadOnlyError(int code);
    static bool IsFullError(int code);
    static std::optional<std::string> Read(const std::filesystem::path& file);
    static bool Delete(const std::filesystem::path& file);
    /// Deletes a folder with everything in it; a missing folder is no error.
    static bool DeleteFolder(const std::filesystem::path& folder);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Moves a file or folder out of the way under `path` + `suffix`, or + `suffix` + "-2", "-3"...
    /// when that name is taken, so that nothing set aside before is ever replaced. The new path, or
    /// empty when it could not be moved.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view suffix);
    /// The same move to `to` (its folder made when missing), or to `to` + "-2", "-3"...
    static std::filesystem::path MoveToFreeName(const std::filesystem::path& from,
                                                const std::filesystem::path& to);
};

} // namespace platform
