/*
 * Keeps string preferences in memory, backed by one JSON file in the data folder. Access goes
 * through Loaded(), which reads the file on first use and has PutAside move an unusable one away.
 * Set, Delete and DeleteAll change only memory until Save writes everything out. The store has no
 * lock, so calls from several threads need their own.
 */
#include "platform/Preferences.h"

#include "engine/core/Log.h"
#include "platform/Files.h"

#include <map>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
struct Store {
    bool loaded = false;
    // A damaged file that could not be moved aside stays where it is, and is not written over.
    bool keepOff = false;
    // Empty unless the latest load moved a file aside.
    std::filesystem::path setAside;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};
Store& TheStore() {
    static Store s;
    return s;
}

// Moves a file that is there but cannot be read out of the way, so that the next write does not
// take the only copy of what it held (the save key among it).
void PutAside(Store& s, const std::string& why) {
    auto file = Preferences::FilePath();
    s.setAside = Files::SetAside(file, ".unreadable");
    if (s.setAside.empty()) {
        s.keepOff = true;
        engine::LogError("preferences: {} {} and cannot be moved aside; the preferences will not be "
                         "written",
                         file.string(), why);
        return;
    }
    engine::LogError("preferences: {} {}; moved it to {} and started empty", file.string(), why,
                     s.setAside.filename().string());
}

Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded) return s;
    // Set before reading, so a failed load is not repeated on every access. The resets below clear
    // what an earlier load left when Reload asks for a new one.
    s.loaded = true;
    s.keepOff = false;
    s.setAside.clear();
    s.values.clear();
    auto file = Preferences::FilePath();
    // No file yet is normal, as on a first run: start empty and log nothing.
    if (!Files::Exists(file)) return s;
    if (!Files::FileExists(file)) {
        PutAside(s, "is not a file");
        return s;
    }
    auto text = Files::Read(file);
    if (!text) {
        PutAside(s, "cannot be read");
        return s;
    }
    // With exceptions off, bad syntax gives a discarded value, which is not an object either, so
    // one test catches both cases.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        PutAside(s, "is not a JSON object");
        return s;
    }
    // Values that are not strings are skipped: {"a":"x","b":3} loads only "a", and the next Save
    // writes only that.
    for (auto& [k, v] : j.items())
        if (v.is_string()) s.values[k] = v.get<std::string>();
    return s;
}
} // namespace

std::filesystem::path Preferences::FilePath() {
    return Files::DataRoot() / "preferences.json";
}

std::filesystem::path Preferences::SetAsidePath() {
    return Loaded().setAside;
}

std::optional<std::string> Preferences::Get(std::string_view key) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end()) return std::nullopt;
    return it->second;
}

void Preferences::Set(std::string_view key, std::string value) {
    Loaded().values[std::string(key)] = std::move(value);
}

bool Preferences::Has(std::string_view key) {
    return Loaded().values.count(key) > 0;
}

void Preferences::Delete(std::string_view key) {
    auto& v = Loaded().values;
    if (auto it = v.find(key); it != v.end()) v.erase(it);
}

void Preferences::DeleteAll() {
    Loaded().values.clear();
}

bool Preferences::Save() {
    // Loading first means that a Save before any other call writes back what the file held, not an
    // empty store.
    Store& s = Loaded();
    if (s.keepOff) {
        engine::LogError("preferences: not written, {} is damaged and still in place", FilePath().string());
        return false;
    }
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : s.values)
        j[k] = v;
    // If the folder cannot be made, WriteAtomic fails at its open step and that error is logged.
    Files::CreateFolder(Files::DataRoot());
    std::string error;
    if (!Files::WriteAtomic(FilePath(), j.dump(), &error)) {
        engine::LogError("preferences: could not write {}: {}", FilePath().string(), error);
        return false;
    }
    return true;
}

void Preferences::Reload() {
    // The next access reads the file again, and changes not saved by then are lost.
    TheStore().loaded = false;
}

} // namespace platform
