/*
 * Keeps the game's records as encrypted files and looks after the key that reads them. Saving
 * lifts a record's containers to top-level entries, encrypts the text with AES-CBC, turns it into
 * Base64 and puts a length prefix in front; loading undoes these steps in reverse and sets aside a
 * file that fails one. The initialisation vector must be read first, then a key chosen, because
 * ChooseKey tests its candidates against the files on disk. A save is stopped before it reaches
 * the disk while writes are held, while the key is not stored, or where a damaged file could not
 * be moved.
 */
#include "save/LocalStorage.h"

#include "common/Awaited.h"
#include "common/StaticRoutineRunner.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/assets/Assets.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "save/SavedSlotInfoList.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;
using common::VexilUtil;

namespace save {

namespace {

// Cuts at the dots: "items.comItemFdCount" gives "items" and "comItemFdCount". The rest after the
// last dot is always added, so the result has at least one part and callers may use back().
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(path.substr(start, dot - start));
    parts.push_back(path.substr(start));
    return parts;
}

// The value at a dotted path, or null when any step is missing.
ojson* At(ojson& root, const std::vector<std::string>& parts) {
    ojson* node = &root;
    for (auto& p : parts) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(p);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

// The key in memory wins over the stored one. The key's Base64 text is hashed as it stands, not
// decoded, which gives 32 bytes whatever its length. ReadsTheSaves must derive its key in the same
// way.
platform::Bytes Key() {
    std::string text = LocalStorage::keyContent ? *LocalStorage::keyContent
                                                : platform::Preferences::Get("k").value_or(std::string());
    return platform::Crypto::Sha256(text);
}

// Whether the key set-up has finished: the vector is read and a key text is at hand. Before that
// no file can be told apart from a damaged one.
bool KeyReady() {
    return LocalStorage::ivByteString && (LocalStorage::keyContent || platform::Preferences::Has("k"));
}

// The record files the game reads, global ones first.
std::vector<fs::path> LiveSaveFiles() {
    // Lists paths whether or not the files exist: 3 global ones, then 5 for each of 5 slots, 28 in
    // all. A record type or slot left out here has no say when a key is chosen.
    std::vector<fs::path> files;
    for (auto type :
         {StorageType::Type::UserStatus, StorageType::Type::Settings, StorageType::Type::SavedSlotInfoList})
        files.push_back(LocalStorage::FilePath(type, -1));
    for (int slot = 0; slot < 5; ++slot)
        for (auto type :
             {StorageType::Type::Inventory, StorageType::Type::Stage, StorageType::Type::Commander,
              StorageType::Type::AllyMinion, StorageType::Type::RewardDaily})
            files.push_back(LocalStorage::FilePath(type, slot));
    return files;
}

// A damaged file counts as well, which is how ChooseKey can tell saves that no key reads from no
// saves at all.
bool AnySaveFileExists() {
    for (auto& file : LiveSaveFiles())
        if (platform::Files::FileExists(file)) return true;
    return false;
}

// Whether a key text reads some save file: the first whole file it opens decides (a damaged file
// opens under no key, so the next one is tried).
bool ReadsTheSaves(const std::string& keyText) {
    if (!LocalStorage::ivByteString) return false;
    // The key under test is hashed here rather than taken from Key(), because nothing has been
    // chosen yet.
    auto key = platform::Crypto::Sha256(keyText);
    for (auto& file : LiveSaveFiles()) {
        auto bytes = platform::Files::Read(file);
        if (!bytes) continue;
        auto body = LocalStorage::DecodeFile(*bytes);
        if (!body) continue;
        auto cipher = platform::Crypto::Base64Decode(*body);
        if (!cipher) continue;
        auto text = platform::Crypto::AesCbcDecrypt(key, *LocalStorage::ivByteString, *cipher);
        // CBC decryption does not prove the key right, since a wrong key can still yield bytes.
        // Only text that parses as JSON counts as a match.
        if (text && nlohmann::json::accept(*text)) return true;
    }
    return false;
}

std::optional<std::string> ReadKeyCopy() {
    auto text = platform::Files::Read(LocalStorage::KeyCopyPath());
    if (!text) return std::nullopt;
    // Parsing with exceptions off turns broken text into a discarded value, which fails the
    // is_object test and so reads as no copy.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("k") || !j["k"].is_string()) return std::nullopt;
    return j["k"].get<std::string>();
}

// Key texts still legible in a preferences file that was set aside as damaged: a cut or a flipped
// byte elsewhere leaves the key itself whole. Each is only a guess until it reads a save.
std::vector<std::string> KeysIn(const fs::path& damaged) {
    std::vector<std::string> keys;
    auto text = platform::Files::Read(damaged);
    if (!text) return keys;
    // Fits the key length GenerateKeyContent is asked for: 32 bytes make 43 Base64 characters and
    // one "=". If that size changes, this pattern must change with it.
    static const std::regex base64Key("[A-Za-z0-9+/]{43}=");
    for (std::sregex_iterator it(text->begin(), text->end(), base64Key), end; it != end; ++it)
        keys.push_back(it->str());
    return keys;
}

LocalStorage::Notice NoticeOf(int code) {
    if (platform::Files::IsReadOnlyError(code)) return LocalStorage::Notice::FolderReadOnly;
    if (platform::Files::IsFullError(code)) return LocalStorage::Notice::DiskFull;
    return LocalStorage::Notice::SaveFailed;
}

const char* Plainly(LocalStorage::Notice notice) {
    switch (notice) {
    case LocalStorage::Notice::FolderReadOnly:
        return " (the folder is read-only)";
    case LocalStorage::Notice::DiskFull:
        return " (the disk is full)";
    default:
        return "";
    }
}

// Damaged files that could not be moved aside: they stay as they are, never written over.
std::set<fs::path>& KeptInPlace() {
    // Lives for this run only. SetAside adds to it, SaveText refuses the paths in it, and no entry
    // is taken out again.
    static std::set<fs::path> files;
    return files;
}

} // namespace

// Names the containers that the file holds as top-level "observable_" entries. Saving and loading
// both follow this list, so a path taken out of it would leave the entries of existing files where
// the loader no longer looks.
const std::vector<std::string>& LocalStorage::ObservablePaths(StorageType::Type type) {
    static const std::vector<std::string> inventory = {
        "items.suppliesItemList", "items.comItemFdCount", "items.comItemToCount", "items.comItemSkCount",
        "items.comItemGtCount",   "items.minItemFdCount", "items.minItemToCount"};
    static const std::vector<std::string> stage = {"stageClearStatus", "stageIDsByDiffAndChpt"};
    static const std::vector<std::string> commander = {"tacticsInfo", "skillInfo"};
    static const std::vector<std::string> allyMinion = {"statDic"};
    static const std::vector<std::string> none;
    switch (type) {
    case StorageType::Type::Inventory:
        return inventory;
    case StorageType::Type::Stage:
        return stage;
    case StorageType::Type::Commander:
        return commander;
    case StorageType::Type::AllyMinion:
        return allyMinion;
    default:
        return none;
    }
}

std::string LocalStorage::GetStoragePath() {
    return (platform::Files::DataRoot() / rootName).string() + "/";
}

// An index of -1 means a global record directly in the storage folder. Slot 2 gives "slots/2/"
// followed by the type's name and ".kv".
fs::path LocalStorage::FilePath(StorageType::Type type, int slotIndex) {
    std::string path = GetStoragePath();
    if (slotIndex != -1) path += "slots/" + std::to_string(slotIndex) + "/";
    return path + StorageType::Name(type) + ".kv";
}

// Tests only that the file is there; a damaged one passes too.
bool LocalStorage::CheckFilePath(StorageType::Type type, int slotIndex) {
    fs::path file = FilePath(type, slotIndex);
    bool dir = platform::Files::FolderExists(file.parent_path());
    bool exists = platform::Files::FileExists(file);
    VexilUtil::DebugLog(fmt::format(
        "LocalStorage CheckFilePath Path : [{0}], dirName : [{1}], Slot : [{2}], File Name : [{3}]"
        "// Directory exists? [{4}] , File exists? [{5}]",
        file.string(), file.parent_path().string(), slotIndex, StorageType::Name(type), dir, exists));
    if (dir && exists) return true;
    if (!dir)
        VexilUtil::DebugLog("로컬스토리지 데이터 체크: [" + file.parent_path().string() +
                            "] 디렉토리가 존재하지 않습니다.");
    else
        VexilUtil::DebugLog(fmt::format("로컬스토리지 데이터 체크: [{0}] 파일이 존재하지 않습니다.",
                                        StorageType::Name(type)));
    return false;
}

// Writes the length seven bits at a time, lowest first, with the high bit set while more follow.
// For 300 bytes the first byte is 44 with the high bit, 0xAC, and the second is 0x02. An empty
// text still gets one zero byte, because the loop body runs once before its test.
std::string LocalStorage::EncodeFile(const std::string& text) {
    std::string out;
    auto n = static_cast<std::uint64_t>(text.size());
    do {
        auto b = static_cast<std::uint8_t>(n & 0x7F);
        n >>= 7;
        if (n) b |= 0x80;
        out += static_cast<char>(b);
    } while (n);
    return out + text;
}

std::optional<std::string> LocalStorage::DecodeFile(const std::string& bytes) {
    std::uint64_t length = 0;
    size_t i = 0;
    for (int shift = 0;; shift += 7, ++i) {
        if (i >= bytes.size() || i >= 5) return std::nullopt; // truncated, or a prefix too long for a length
        auto b = static_cast<std::uint8_t>(bytes[i]);
        // Puts the seven-bit groups back in place: 0xAC, 0x02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    ++i;
    // The prefix length is subtracted from the size rather than added to the stored length, so a
    // huge length cannot wrap round. Bytes beyond the stated length are ignored.
    if (length > bytes.size() - i) return std::nullopt;
    return bytes.substr(i, static_cast<size_t>(length));
}

std::optional<std::string> LocalStorage::Encrypt(const std::string& text) {
    if (!ivByteString) return std::nullopt;
    auto cipher = platform::Crypto::AesCbcEncrypt(Key(), *ivByteString, text);
    if (!cipher) return std::nullopt;
    return platform::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> LocalStorage::Decrypt(const std::string& base64) {
    if (!ivByteString) return std::nullopt;
    auto cipher = platform::Crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    return platform::Crypto::AesCbcDecrypt(Key(), *ivByteString, *cipher);
}

// Moves each listed container to the top level and drops its wrapper:
// {"statDic":{"Dictionary":{"a":1}}} becomes {"observable_statDic":{"a":1}}. A record type without
// listed containers is returned unparsed.
std::string LocalStorage::ParseDataToSave(StorageType::Type type, const std::string& json, Mode) {
    auto& paths = ObservablePaths(type);
    if (paths.empty()) return json;
    ojson root = ojson::parse(json);
    for (auto& path : paths) {
        auto parts = Split(path);
        ojson* node = At(root, parts);
        // A path the record lacks gets no entry in the file, and ParseDataToLoad passes over it in
        // the same way.
        if (!node) continue;
        ojson value;
        if (node->is_object() && node->contains("List"))
            value = (*node)["List"];
        else if (node->is_object() && node->contains("Dictionary"))
            value = (*node)["Dictionary"];
        else
            value = *node;
        // The value was copied first because this insertion may move root's members: ordered_json
        // keeps them in a vector. From here on node may dangle, so the parent is looked up afresh
        // below.
        root["observable_" + path] = value;
        auto parentParts = parts;
        parentParts.pop_back();
        ojson* parent = parentParts.empty() ? &root : At(root, parentParts);
        if (parent && parent->is_object()) parent->erase(parts.back());
    }
    return root.dump(2);
}

// Puts the containers back at their own paths, as bare lists or dictionaries without the "List" or
// "Dictionary" wrapper.
std::string LocalStorage::ParseDataToLoad(StorageType::Type type, const std::string& json) {
    ojson root = ojson::parse(json);
    for (auto& path : ObservablePaths(type)) {
        auto key = "observable_" + path;
        if (!root.is_object() || !root.contains(key)) continue;
        // Has to be a copy, since building the path below may add members to root and move this
        // one.
        ojson value = root[key];
        auto parts = Split(path);
        ojson* node = &root;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            // A missing or non-object step on the way is replaced by an empty object, so the
            // container has somewhere to go.
            if (!(*node)[parts[i]].is_object()) (*node)[parts[i]] = ojson::object();
            node = &(*node)[parts[i]];
        }
        // Lists and dictionaries go back as they are. A null leaves a nested path without a
        // member, while a top-level path gets an empty object. Anything else, such as a number,
        // throws, and LoadData then sets the file aside.
        if (value.is_object() || value.is_array())
            (*node)[parts.back()] = value;
        else if (!value.is_null())
            throw std::runtime_error(key + " holds " + value.dump() + ", not a container");
        else if (parts.size() == 1)
            (*node)[parts.back()] = ojson::object();
        root.erase(key);
    }
    return root.dump();
}

// For records that come as plain JSON. Text already in the file's layout goes straight to
// SaveText, as the inventory's does.
bool LocalStorage::SaveData(const std::string& recordJson, StorageType::Type type, int slotIndex) {
    return SaveText(ParseDataToSave(type, recordJson, Mode::Save), type, slotIndex);
}

bool LocalStorage::SaveText(const std::string& fileText, StorageType::Type type, int slotIndex) {
    fs::path file = FilePath(type, slotIndex);
    if (writesHeld) {
        VexilUtil::DebugLog("LocalStorage: writes are held, [" + file.string() + "] stays as it was");
        // A held write counts as success, so a true result does not prove that the file changed.
        return true;
    }
    VexilUtil::DebugLog(fmt::format("LocalStorage Saving Path : [{0}], Slot : [{1}], File Name : [{2}]",
                                    file.string(), slotIndex, StorageType::Name(type)));
    if (savingOff) {
        // Written under a key that was never stored, the file could not be read next time.
        VexilUtil::DebugLogWarning("로컬스토리지 저장 안 함: [" + file.string() + "] " + *savingOff);
        Notify(Notice::KeyNotStored);
        return false;
    }
    if (KeptInPlace().count(file)) {
        VexilUtil::DebugLogError("로컬스토리지 저장 안 함: [" + file.string() +
                                 "] 손상된 파일을 옮기지 못해 그대로 둡니다.");
        Notify(Notice::SaveFailed);
        return false;
    }
    auto cipher = Encrypt(fileText);
    // Without the vector the save ends here, before the folder or the file is touched.
    if (!cipher) return false;
    // Filled in by the failing file call; NoticeOf turns it into the read-only, disk-full or
    // general notice.
    int code = 0;
    if (!platform::Files::CreateFolder(file.parent_path(), &code)) {
        auto notice = NoticeOf(code);
        VexilUtil::DebugLogError("로컬스토리지 저장 실패: [" + file.parent_path().string() +
                                 "] 폴더를 만들 수 없습니다: " + std::strerror(code) + Plainly(notice));
        Notify(notice);
        return false;
    }
    std::string error;
    if (!platform::Files::WriteAtomic(file, EncodeFile(*cipher), &error, &code)) {
        auto notice = NoticeOf(code);
        VexilUtil::DebugLogError("로컬스토리지 저장 실패: [" + file.string() + "] " + error +
                                 Plainly(notice));
        Notify(notice);
        return false;
    }
    return true;
}

// Returns nothing both for a record that was never saved and for one that cannot be read; only the
// second kind is moved aside. While the key is not ready the file stays put as well.
std::optional<std::string> LocalStorage::LoadData(StorageType::Type type, int slotIndex) {
    fs::path file = FilePath(type, slotIndex);
    bool dir = platform::Files::FolderExists(file.parent_path());
    bool exists = platform::Files::FileExists(file);
    // Something that is not a file in the record's place holds no record, and would stop every
    // write of it: it is set aside like a damaged file.
    if (dir && !exists && platform::Files::Exists(file)) {
        SetAside(type, slotIndex, "is not a file");
        return std::nullopt;
    }
    VexilUtil::DebugLog(fmt::format(
        "LocalStorage Loading Path : [{0}], dirName : [{1}], Slot : [{2}], File Name : [{3}]"
        "// Directory exists? [{4}] , File exists? [{5}]",
        file.string(), file.parent_path().string(), slotIndex, StorageType::Name(type), dir, exists));
    if (!dir) {
        VexilUtil::DebugLog("로컬스토리지 데이터 불러오던 중 [" + file.parent_path().string() +
                            "]디렉토리가 존재하지 않습니다.");
        return std::nullopt;
    }
    if (!exists) {
        VexilUtil::DebugLog(fmt::format("로컬스토리지 데이터 불러오던 중 [{0}]파일이 존재하지 않습니다.",
                                        StorageType::Name(type)));
        return std::nullopt;
    }
    if (!KeyReady()) {
        // Nothing can be decrypted yet; the file is whole and must stay where it is.
        VexilUtil::DebugLogError(
            fmt::format("로컬스토리지 데이터 불러오던 중 [{0}]: 저장 키가 아직 준비되지 않았습니다.",
                        StorageType::Name(type)));
        return std::nullopt;
    }
    auto bytes = platform::Files::Read(file);
    std::optional<std::string> text;
    const char* fault = nullptr;
    // The tests form a chain: each one runs only if those before it passed, and the first failure
    // names the fault. The body declared in one condition stays in scope for the branches after
    // it.
    if (!bytes)
        fault = "could not be read";
    else if (auto body = DecodeFile(*bytes); !body)
        fault = "has a broken length prefix";
    else if (text = Decrypt(*body); !text)
        fault = "does not decrypt with this install's key";
    else if (!nlohmann::json::accept(*text))
        fault = "does not hold JSON";
    if (!fault && text) {
        // Valid JSON can still have the wrong shape for this record. ParseDataToLoad throws then,
        // and the file is treated like any other damaged one.
        try {
            return ParseDataToLoad(type, *text);
        } catch (std::exception&) {
            fault = "does not hold the record's JSON";
        }
    }
    // A fault is named by now, since sound text was returned above. It must be, because a
    // std::string cannot be built from a null pointer.
    SetAside(type, slotIndex, fault);
    return std::nullopt;
}

void LocalStorage::SetAside(StorageType::Type type, int slotIndex, const std::string& fault) {
    // Set the file aside rather than lose it: the caller builds a fresh record that will be saved
    // over the old name, and the bad copy stays for a later look.
    fs::path file = FilePath(type, slotIndex);
    fs::path aside = platform::Files::SetAside(file, ".unreadable");
    // An empty path means the file did not move. Recording it makes SaveText refuse this path, so
    // the fresh record does not overwrite the damaged one.
    if (aside.empty()) {
        KeptInPlace().insert(file);
        VexilUtil::DebugLogError(fmt::format(
            "로컬스토리지 파일을 읽을 수 없습니다: [{0}] {1}; 옮길 수도 없어 그대로 두고 저장하지 않습니다.",
            file.string(), fault));
    } else {
        VexilUtil::DebugLogError(
            fmt::format("로컬스토리지 파일을 읽을 수 없습니다: [{0}] {1}; [{2}]로 옮겼습니다.", file.string(),
                        fault, aside.filename().string()));
    }
    Notify(Notice::SetAside);
}

void LocalStorage::Notify(Notice notice) {
    if (onNotice) onNotice(notice);
}

fs::path LocalStorage::KeyCopyPath() {
    return platform::Files::DataRoot() / "savekey.json";
}

// The size counts random bytes, not characters: 32 bytes give a text of 44. The key is in use at
// once even if storing it fails; in that case StoreKey turns saving off.
std::string LocalStorage::GenerateKeyContent(int size) {
    std::string key =
        platform::Crypto::Base64Encode(platform::Crypto::RandomBytes(static_cast<size_t>(size)));
    keyContent = key;
    StoreKey(key);
    return key;
}

// Stores the key in the preferences and in its copy. Until one of them holds it nothing may be
// written under it: the files would outlive the only key that reads them.
bool LocalStorage::StoreKey(const std::string& key) {
    platform::Preferences::Set("k", key);
    bool stored = platform::Preferences::Save();
    std::string copy = nlohmann::json{{"k", key}}.dump();
    std::string error;
    // A missing copy differs from any key, so it is written then as well. A copy that already
    // matches is left alone.
    if (ReadKeyCopy() != key && !platform::Files::WriteAtomic(KeyCopyPath(), copy, &error))
        VexilUtil::DebugLogError("저장 키의 사본을 쓸 수 없습니다: [" + KeyCopyPath().string() + "] " +
                                 error);
    // One of the two places is enough. The copy is read back rather than judged by the write's
    // result, and success also lifts a savingOff left by an earlier failure.
    if (stored || ReadKeyCopy() == key) {
        savingOff.reset();
        return true;
    }
    savingOff = "the save key could not be stored in " + platform::Preferences::FilePath().string() +
                " nor in " + KeyCopyPath().string();
    VexilUtil::DebugLogError("저장 키를 저장할 수 없어 이번 실행에서는 아무것도 저장하지 않습니다: " +
                             *savingOff);
    Notify(Notice::KeyNotStored);
    return false;
}

engine::Routine LocalStorage::SetKeyIVContent(bool isFirstVisit) {
    // The vector first: a key is chosen by the saves it reads.
    GetIVContent();
    // Fetch may have to wait for an HTTP answer, so the vector need not be there when GetIVContent
    // returns.
    co_await engine::Until([] { return ivByteString.has_value(); });
    ChooseKey(isFirstVisit);
}

// Does not wait, so the vector must have arrived by the time GetIVContent returns. Without it
// ReadsTheSaves turns down every candidate.
void LocalStorage::PrepareKeyAndIV(bool isFirstVisit) {
    GetIVContent();
    ChooseKey(isFirstVisit);
}

// Takes the first candidate that reads a save: the preferences' key, then the copy, then keys
// found in a damaged preferences file. If the preferences hold A, the copy holds B and the saves
// were written under B, A fails, B is chosen and B is stored in both places. With no save files on
// disk the candidates are not tried, and a new key replaces even a stored one.
void LocalStorage::ChooseKey(bool isFirstVisit) {
    if (!platform::Preferences::SetAsidePath().empty()) Notify(Notice::SetAside);
    std::vector<std::string> candidates;
    auto add = [&](const std::optional<std::string>& key) {
        // Drops empty and repeated keys but keeps the order, which decides between candidates.
        if (key && !key->empty() && std::find(candidates.begin(), candidates.end(), *key) == candidates.end())
            candidates.push_back(*key);
    };
    auto stored = platform::Preferences::Get("k");
    add(stored);
    add(ReadKeyCopy());
    if (auto damaged = platform::Preferences::SetAsidePath(); !damaged.empty())
        for (auto& key : KeysIn(damaged))
            add(key);

    bool saves = AnySaveFileExists();
    std::optional<std::string> chosen;
    for (auto& key : candidates)
        if (saves && ReadsTheSaves(key)) {
            chosen = key;
            break;
        }
    if (!chosen && saves && !candidates.empty()) {
        // No key at hand reads the saves (they are all damaged, or were written under a key lost
        // before): keep the stored one, so that nothing changes what those files may yet be read by.
        chosen = candidates.front();
    }
    if (!chosen) {
        if (isFirstVisit) {
            // Must come before the new key is made, or it would wipe that key from the
            // preferences.
            platform::Preferences::DeleteAll();
            platform::Preferences::Save();
        }
        GenerateKeyContent(32);
        return;
    }
    if (*chosen != stored.value_or(std::string()))
        VexilUtil::DebugLogWarning("저장 키를 사본에서 되찾았습니다: " + KeyCopyPath().string());
    keyContent = *chosen;
    // Runs when either place lacks the chosen key, so a key recovered from one is put back in the
    // other.
    if (*chosen != stored.value_or(std::string()) || ReadKeyCopy() != *chosen) StoreKey(*chosen);
}

void LocalStorage::GetIVContent(const std::function<void(const std::vector<std::uint8_t>&)>& callback) {
    const std::string path = engine::Assets::Path("StreamingAssets/c.json").string();
    // The callback is captured by value because the fetch can finish after this method has
    // returned.
    common::StaticRoutineRunner::Run(Fetch(path, [callback](const std::string& text) {
        auto j = nlohmann::json::parse(text, nullptr, false);
        std::optional<platform::Bytes> iv;
        if (j.is_object() && j.contains("i") && j["i"].is_string())
            iv = platform::Crypto::Base64Decode(j["i"].get<std::string>());
        // CBC needs a vector of exactly one AES block, 16 bytes. With any other content
        // ivByteString keeps its former state and the callback is not called.
        if (!iv || iv->size() != 16) {
            VexilUtil::DebugLogError("c.json의 i가 16바이트 Base64가 아닙니다.");
            return;
        }
        ivByteString = *iv;
        if (callback) callback(*iv);
    }));
}

// The parameters are taken by value because a coroutine can outlive its caller's arguments. A path
// without "://" is read as a local file. The callback runs only on success; failures are just
// logged.
engine::Routine LocalStorage::Fetch(std::string filePath, std::function<void(const std::string&)> callback) {
    if (filePath.find("://") == std::string::npos) {
        auto text = platform::Files::Read(filePath);
        if (!text) {
            VexilUtil::DebugLogError(filePath + "을 읽을 수 없습니다.");
            co_return;
        }
        if (callback) callback(*text);
        co_return;
    }
    common::Awaited<platform::HttpResponse> answer;
    platform::HttpClient::Get().GetAsync(filePath, answer.Receiver());
    co_await answer.Arrival();
    const platform::HttpResponse& response = answer.Get();
    if (response.connectionError) {
        VexilUtil::DebugLogError(response.error);
    } else if (response.ProtocolError()) {
        VexilUtil::DebugLogError(
            "HTTP Error: " + (response.error.empty() ? fmt::format("{}", response.status) : response.error));
    } else {
        VexilUtil::DebugLog("Received: " + response.body, VexilUtil::BuildType::EDITOR);
        if (callback) callback(response.body);
    }
}

// Returns false, with the list unchanged, when no list is loaded, the slot is not in it or its
// folder cannot be deleted.
bool LocalStorage::RemoveSlotData(int slotId) {
    auto& list = data::GlobalState::savedSlotInfoList;
    if (!list) return false;
    auto& slots = list->list;
    if (!slots) return false;
    auto& items = *slots;
    auto it = std::find_if(items.begin(), items.end(), [&](auto& s) { return s.slotId == slotId; });
    if (it == items.end()) return false;
    // The records go first: a summary without records opens as a new slot would, while records
    // without a summary would be a slot the list hides.
    fs::path folder = fs::path(GetStoragePath()) / "slots" / std::to_string(slotId);
    if (!platform::Files::DeleteFolder(folder)) {
        VexilUtil::DebugLogError("[" + folder.string() + "] 슬롯 폴더를 지울 수 없습니다.");
        Notify(Notice::SaveFailed);
        return false;
    }
    // Taken out only once the folder is gone, and before the save below, which writes the list as
    // it then stands.
    items.erase(it);
    SaveData(list->ToJson(), StorageType::Type::SavedSlotInfoList, -1);
    return true;
}

// Empties the storage folder but keeps the folder itself. The key in memory and the preferences
// are not touched. An entry that cannot be removed only sets the error code, and the loop goes on
// to the next.
void LocalStorage::ClearData() {
    if (rootPath.empty()) rootPath = GetStoragePath();
    std::error_code ec;
    if (!fs::is_directory(rootPath, ec)) return;
    for (auto& e : fs::directory_iterator(rootPath, ec))
        fs::remove_all(e.path(), ec);
}

} // namespace save
