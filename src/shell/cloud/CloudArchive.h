#pragma once
/// CloudArchive: the save files as a cloud backup sees them. It gathers the record files of the
/// save root and of each slot folder into the bundle's JSON, and moves them aside into the
/// archive folder before a restore writes new ones (and back again when it fails).

#include <filesystem>
#include <string>

namespace shell {

class CloudArchive {
public:
    static constexpr const char* kArchiveDirName = "archive";

    /// A save file of one of the record kinds (its name less ".kv" names the kind).
    static bool IsRecordFile(const std::filesystem::path& file);
    /// The bundle: one member per record file of the root, holding the file's stored text, and
    /// "slots" with one such object per slot folder. Throws when a file cannot be read.
    static std::string Gather(const std::filesystem::path& root);

    /// Empties the archive, then moves every record file of the root and of the slot folders
    /// into it and removes the slots folder.
    static void MoveToArchive(const std::filesystem::path& root);
    /// Puts the archived files back, replacing files of the same name, and removes the archive.
    static void MoveFromArchive(const std::filesystem::path& root);
    /// Moves the record files of `from` and of its slot folders into `root` and its slot folders,
    /// replacing files of the same name, then removes `from`. Throws when a file cannot move.
    static void MoveInto(const std::filesystem::path& from, const std::filesystem::path& root);
    /// Deletes the record files of `folder` and of its slot folders, and nothing else.
    static void DeleteRecords(const std::filesystem::path& folder);
    /// True when the root holds no record file and no slots folder.
    static bool IsFileExist(const std::filesystem::path& root);
};

} // namespace shell
