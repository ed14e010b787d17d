#pragma once
/// CloudBackupRules: what the game-data tab decides without a scene: how an account names its
/// cloud objects, the upload's metadata lines, where a manual download may be written, and the
/// reading of a downloaded backup into the files a restore would write.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

/// The relative path of an object of an account: "e-mail/user id/path"; absent when the e-mail or
/// the user id could not safely name a folder.
std::optional<std::string> StorageReference(const std::string& email, const std::string& uid,
                                            const std::string& path);

/// Parses "name=value" lines; bad lines are logged and skipped.
std::map<std::string, std::string> ParseMetadataLines(const std::string& metadataString);

/// Where a manual download of `address` would be written: `root` plus the part of the address
/// after the user id `uid`; absent when that would leave `root`.
std::optional<std::filesystem::path> ManualTarget(const std::string& uid, const std::string& address,
                                                  const std::filesystem::path& root);

/// A downloaded backup, checked and ready to be written below the save folder.
struct BackupDownload {
    std::string key;
    bool hasUserStatus = false, hasSettings = false;
    std::vector<std::pair<std::filesystem::path, std::string>> files;
};

/// Reads the two downloaded objects (the key object's JSON and the encrypted bundle) under the
/// key they carry, without installing it. Absent, with `why` set, when either does not read or
/// an account file of the bundle does not decrypt.
std::optional<BackupDownload> ReadBackup(const std::string& keyObject, const std::string& dataObject,
                                         const std::filesystem::path& root, std::string& why);

} // namespace shell
