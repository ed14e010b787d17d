/*
 * Lists the record files and subfolders of the save root and works on those lists, so files of
 * other names are neither gathered nor moved. Gathering decodes each record into JSON; moving
 * renames records between folders, with the archive laid out like the root. Read and move failures
 * are thrown, and a move that throws midway leaves the earlier files in their new place.
 */
#include "shell/cloud/CloudArchive.h"

#include "common/VexilUtil.h"
#include "platform/Files.h"
#include "save/LocalStorage.h"
#include "save/StorageType.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

namespace shell {

namespace {

const std::string& SlotsDir() {
    return save::LocalStorage::slotRootDirName;
}

// With the error code, a missing folder gives an empty list instead of an exception. The list is
// complete before it is returned, so callers can rename or delete the files without disturbing the
// iteration.
std::vector<fs::path> RecordFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && CloudArchive::IsRecordFile(e.path())) files.push_back(e.path());
    return files;
}

std::vector<fs::path> Folders(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_directory()) folders.push_back(e.path());
    return folders;
}

ojson GatherFolder(const fs::path& folder) {
    ojson object = ojson::object();
    for (auto& file : RecordFiles(folder)) {
        auto bytes = platform::Files::Read(file);
        auto text = bytes ? save::LocalStorage::DecodeFile(*bytes) : std::nullopt;
        // One unreadable record stops the whole gathering, so a backup is never made with a file
        // silently left out.
        if (!text) throw std::runtime_error(file.string() + " cannot be read");
        object[file.stem().string()] = *text;
    }
    return object;
}

void MoveRecords(const fs::path& from, const fs::path& to) {
    platform::Files::CreateFolder(to);
    for (auto& file : RecordFiles(from)) {
        std::error_code ec;
        fs::rename(file, to / file.filename(), ec);
        if (ec) throw std::runtime_error("cannot move " + file.string() + ": " + ec.message());
    }
}

} // namespace

bool CloudArchive::IsRecordFile(const fs::path& file) {
    if (file.extension() != ".kv") return false;
    std::string stem = file.stem().string();
    // Walks the enum by number, so the kinds must run from 0 without gaps and RewardDaily must
    // stay the last; a kind added after it would not count as a save file.
    for (int t = 0; t <= static_cast<int>(save::StorageType::Type::RewardDaily); ++t)
        if (stem == save::StorageType::Name(static_cast<save::StorageType::Type>(t))) return true;
    return false;
}

std::string CloudArchive::Gather(const fs::path& root) {
    ojson bundle = GatherFolder(root);
    ojson slots = ojson::object();
    for (auto& folder : Folders(root / SlotsDir()))
        slots[folder.filename().string()] = GatherFolder(folder);
    bundle["slots"] = slots;
    return bundle.dump();
}

void CloudArchive::MoveToArchive(const fs::path& root) {
    common::VexilUtil::DebugLog("MoveToArchive");
    fs::path archive = root / kArchiveDirName;
    // The old archive goes first, so that files of an earlier run cannot mix with these and come
    // back in MoveFromArchive.
    platform::Files::DeleteFolder(archive);
    MoveRecords(root, archive);
    fs::path slots = root / SlotsDir();
    if (!platform::Files::FolderExists(slots)) return;
    for (auto& folder : Folders(slots))
        MoveRecords(folder, archive / SlotsDir() / folder.filename());
    platform::Files::DeleteFolder(slots);
}

void CloudArchive::MoveFromArchive(const fs::path& root) {
    common::VexilUtil::DebugLog("MoveFromArchive");
    fs::path archive = root / kArchiveDirName;
    if (!platform::Files::FolderExists(archive)) {
        common::VexilUtil::DebugLog(std::string("[") + kArchiveDirName + "] folder is not exist");
        return;
    }
    MoveInto(archive, root);
}

void CloudArchive::MoveInto(const fs::path& from, const fs::path& root) {
    MoveRecords(from, root);
    // The outer loop takes each subfolder of `from` whatever its name, the inner one the slot
    // folders in it: "x/2/Stage.kv" lands in folder 2 of the root's slots folder.
    for (auto& inner : Folders(from))
        for (auto& folder : Folders(inner))
            MoveRecords(folder, root / SlotsDir() / folder.filename());
    platform::Files::DeleteFolder(from);
}

void CloudArchive::DeleteRecords(const fs::path& folder) {
    for (auto& file : RecordFiles(folder))
        platform::Files::Delete(file);
    for (auto& slot : Folders(folder / SlotsDir()))
        for (auto& file : RecordFiles(slot))
            platform::Files::Delete(file);
}

bool CloudArchive::IsFileExist(const fs::path& root) {
    return RecordFiles(root).empty() && !platform::Files::FolderExists(root / SlotsDir());
}

} // namespace shell
