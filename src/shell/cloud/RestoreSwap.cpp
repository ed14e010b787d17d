#include "shell/cloud/RestoreSwap.h"

#include "common/VexilUtil.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "save/LocalStorage.h"
#include "shell/cloud/CloudArchive.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace shell {

namespace {

// The note of a swap under way: the key the old saves were written with, and a mark set once
// every old save is in the archive (from then on the saves folder holds only backup files).
constexpr const char* kOldKey = "kr";
constexpr const char* kArchived = "ka";

void SavePreferences() {
    if (!platform::Preferences::Save()) throw std::runtime_error("the preferences cannot be written");
}

} // namespace

fs::path RestoreSwap::Staged(const fs::path& root, const fs::path& file) {
    return root / kStagingDirName / file.lexically_relative(root);
}

void RestoreSwap::PrepareStaging(const fs::path& root) {
    CloudArchive::DeleteRecords(root / kStagingDirName);
    platform::Files::DeleteFolder(root / CloudArchive::kArchiveDirName);
}

void RestoreSwap::Begin(const std::string& oldKey) {
    platform::Preferences::Set(kOldKey, oldKey);
    platform::Preferences::Delete(kArchived);
    SavePreferences();
}

void RestoreSwap::ArchiveLive(const fs::path& root) {
    CloudArchive::MoveToArchive(root);
    platform::Preferences::Set(kArchived, "1");
    SavePreferences();
}

void RestoreSwap::MoveInStaged(const fs::path& root) {
    CloudArchive::MoveInto(root / kStagingDirName, root);
}

void RestoreSwap::InstallKey(const std::string& newKey) {
    save::LocalStorage::keyContent = newKey;
    platform::Preferences::Set("k", newKey);
    SavePreferences();
}

void RestoreSwap::Finish() {
    platform::Preferences::Delete(kOldKey);
    platform::Preferences::Delete(kArchived);
    SavePreferences();
    // The key's copy in the data folder follows the restored key, so that a damaged preferences
    // file later still leaves a key that reads these saves.
    if (save::LocalStorage::keyContent) save::LocalStorage::StoreKey(*save::LocalStorage::keyContent);
}

bool RestoreSwap::Undo(const fs::path& root) {
    auto oldKey = platform::Preferences::Get(kOldKey);
    if (!oldKey) {
        // At most a staging cut short: its files never took the place of a save.
        CloudArchive::DeleteRecords(root / kStagingDirName);
        return false;
    }
    common::VexilUtil::DebugLogWarning("[Restore] an unfinished restore is undone");
    if (platform::Preferences::Has(kArchived)) {
        // Every save here now came from the backup; the old ones are all in the archive.
        CloudArchive::DeleteRecords(root);
        platform::Files::DeleteFolder(root / save::LocalStorage::slotRootDirName);
        platform::Preferences::Delete(kArchived);
        SavePreferences();
    }
    CloudArchive::MoveFromArchive(root);
    platform::Files::DeleteFolder(root / kStagingDirName);
    save::LocalStorage::keyContent = *oldKey;
    platform::Preferences::Set("k", *oldKey);
    platform::Preferences::Delete(kOldKey);
    SavePreferences();
    save::LocalStorage::StoreKey(*oldKey);
    return true;
}

} // namespace shell
