/*
 * Turns outside text (account names, metadata, typed addresses, downloaded objects) into checked
 * values. ReadBackup takes the key from the key object, decrypts the bundle with it, lets
 * GameDataFile::Parse take it apart, tests the account files and then lists what a restore would
 * write. Nothing here writes to disk or changes the installed key.
 */
#include "shell/cloud/CloudBackupRules.h"

#include "common/VexilUtil.h"
#include "engine/scene/Value.h"
#include "platform/Crypto.h"
#include "save/LocalStorage.h"
#include "shell/cloud/GameDataFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace shell {

namespace {

bool SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Decrypts save text under a key that is not installed (yet): a downloaded backup is read before
// anything of this machine changes.
std::optional<std::string> DecryptWith(const std::string& keyText, const std::string& base64) {
    // The IV comes from the storage and not from the backup, so until the storage has loaded it no
    // backup can be read.
    auto& iv = save::LocalStorage::ivByteString;
    if (!iv) return std::nullopt;
    auto cipher = platform::Crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    // Hashing the key text gives 32 bytes whatever its length, which is a valid AES key size.
    return platform::Crypto::AesCbcDecrypt(platform::Crypto::Sha256(keyText), *iv, *cipher);
}

} // namespace

std::optional<std::string> StorageReference(const std::string& email, const std::string& uid,
                                            const std::string& path) {
    // Both become folder names in the store: nothing that could climb out of the account.
    if (!SafeName(email) || !SafeName(uid)) return std::nullopt;
    return email + "/" + uid + "/" + path;
}

std::map<std::string, std::string> ParseMetadataLines(const std::string& metadataString) {
    std::map<std::string, std::string> metadata;
    size_t start = 0;
    // With `<=`, text ending in a line break, or empty text, gets one more round with an empty
    // line; `start` then passes the size and the loop ends.
    while (start <= metadataString.size()) {
        size_t end = metadataString.find('\n', start);
        if (end == std::string::npos) end = metadataString.size();
        std::string line = engine::Trim(std::string_view(metadataString).substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        // Counts the parts a split at '=' would give: "user=x" has 2 and is kept, "user" has 1 and
        // "user=a=b" has 3, so both are dropped. "user=" passes with an empty value.
        int tokens = 1;
        for (char c : line)
            tokens += c == '=';
        auto eq = line.find('=');
        if (tokens != 2 || eq == 0) {
            common::VexilUtil::DebugLogWarning(
                fmt::format("Ignoring malformed metadata line '{0}' tokens={1}", line, tokens));
            continue;
        }
        metadata[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return metadata;
}

std::optional<fs::path> ManualTarget(const std::string& uid, const std::string& address,
                                     const fs::path& root) {
    if (!SafeName(uid)) return std::nullopt;
    auto at = address.find("/" + uid + "/");
    if (at == std::string::npos) return std::nullopt;
    // For uid "u1" and "mail/u1/slots/2/Stage.kv" the match is at 4; 4 + 2 + 2 = 8 skips the id
    // and both slashes and leaves "slots/2/Stage.kv".
    fs::path tail = address.substr(at + uid.size() + 2);
    if (tail.empty() || tail.is_absolute()) return std::nullopt;
    fs::path base = root.lexically_normal();
    fs::path target = (base / tail).lexically_normal();
    // Compared after normalising: a tail of "../x" starts with ".." here and is refused, as is one
    // that names the root itself or ends in a slash. The check is on the text alone; the disk is
    // not consulted.
    auto inside = target.lexically_relative(base);
    if (inside.empty() || *inside.begin() == ".." || *inside.begin() == "." || target.filename().empty())
        return std::nullopt;
    return target;
}

std::optional<BackupDownload> ReadBackup(const std::string& keyObject, const std::string& dataObject,
                                         const fs::path& root, std::string& why) {
    auto bad = [&why](std::string reason) -> std::optional<BackupDownload> {
        why = std::move(reason);
        return std::nullopt;
    };
    BackupDownload download;
    // With exceptions off, bad JSON gives a discarded value, which is no object, so it gets the
    // same answer as a missing or empty key.
    auto keyJson = nlohmann::json::parse(keyObject, nullptr, false);
    if (!keyJson.is_object() || !keyJson.contains("k") || !keyJson["k"].is_string() ||
        keyJson["k"].get<std::string>().empty())
        return bad("the key object holds no key");
    download.key = keyJson["k"].get<std::string>();
    auto text = DecryptWith(download.key, dataObject);
    if (!text) return bad("the data object does not decrypt with its key");
    std::string parseError;
    auto bundle = GameDataFile::Parse(*text, &parseError);
    if (!bundle) return bad(parseError);
    auto add = [&](const fs::path& file, const std::optional<std::string>& stored) {
        if (stored) download.files.emplace_back(file, *stored);
    };
    // The account files must read under the key, or the restored game would start afresh.
    for (auto* stored : {&bundle->SavedSlotInfoList, &bundle->Settings, &bundle->UserStatus})
        if (*stored) {
            // Account texts are encrypted a second time inside the bundle. CBC does not itself
            // tell whether the key was right, so the plain text must also be valid JSON. It is
            // only a test: the text handed on stays encrypted.
            auto plain = DecryptWith(download.key, **stored);
            if (!plain || !nlohmann::json::accept(*plain))
                return bad("an account file of the backup does not read");
        }
    download.hasUserStatus = bundle->UserStatus.has_value();
    download.hasSettings = bundle->Settings.has_value();
    add(root / "SavedSlotInfoList.kv", bundle->SavedSlotInfoList);
    add(root / "Settings.kv", bundle->Settings);
    add(root / "UserStatus.kv", bundle->UserStatus);
    for (const auto& entry : bundle->slots) {
        const auto& slot = entry.second;
        // The slot number becomes the folder name again: slot 2's stage goes to "2/Stage.kv" below
        // the slots folder. Absent members add no file.
        fs::path folder = root / save::LocalStorage::slotRootDirName / std::to_string(entry.first);
        add(folder / "AllyMinion.kv", slot.AllyMinion);
        add(folder / "Commander.kv", slot.Commander);
        add(folder / "Inventory.kv", slot.Inventory);
        add(folder / "Stage.kv", slot.Stage);
    }
    return download;
}

} // namespace shell
