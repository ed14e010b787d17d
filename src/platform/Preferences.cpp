#include "platform/Preferences.h"

#include "platform/Files.h"

#include <map>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
struct Store {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};
Store& TheStore() {
    static Store s;
    return s;
}
std::filesystem::path FilePath() {
    return Files::DataRoot() / "preferences.json";
}

Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded) return s;
    s.loaded = true;
    s.values.clear();
    auto text = Files::Read(FilePath());
    if (!text) return s;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        spdlog::warn("preferences: {} is not a JSON object; starting empty", FilePath().string());
        return s;
    }
    for (auto& [k, v] : j.items())
        if (v.is_string()) s.values[k] = v.get<std::string>();
    return s;
}
} // namespace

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
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : Loaded().values)
        j[k] = v;
    Files::CreateFolder(Files::DataRoot());
    std::string error;
    if (!Files::WriteAtomic(FilePath(), j.dump(), &error)) {
        spdlog::error("preferences: could not write {}: {}", FilePath().string(), error);
        return false;
    }
    return true;
}

void Preferences::Reload() {
    TheStore().loaded = false;
}

} // namespace platform
