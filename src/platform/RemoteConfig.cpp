/*
 * Holds two sets of key and text values, the defaults and the last fetched ones, and switches
 * between them by one origin flag. SetDefaults and Fetch both read their JSON through Parse; Fetch
 * then ends in Answer, which records the origin before it calls back, so that the callback already
 * reads the matching set through GetString and ToJson. A failed fetch leaves the fetched set as it
 * was.
 */
#include "platform/RemoteConfig.h"

#include "engine/core/Log.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"

#include <nlohmann/json.hpp>

namespace platform {

bool RemoteConfig::Parse(const std::string& jsonObject, std::map<std::string, std::string>& values,
                         std::string& json) {
    // Parsing runs without exceptions here: bad text gives a discarded value, and false is
    // returned before either output is touched.
    auto parsed = nlohmann::ordered_json::parse(jsonObject, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    values.clear();
    // Strings are stored without their quotes and everything else as JSON text, so 5 becomes "5"
    // and true becomes "true".
    for (auto& [key, value] : parsed.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    json = parsed.dump();
    return true;
}

bool RemoteConfig::SetDefaults(const std::string& jsonObject) {
    return Parse(jsonObject, defaults_, defaultsJson_);
}

void RemoteConfig::Answer(ConfigOrigin origin, const std::function<void(ConfigOrigin)>& onAnswer) {
    origin_ = origin;
    onAnswer(origin);
}

void RemoteConfig::Fetch(std::function<void(ConfigOrigin)> onAnswer) {
    if (url_.empty()) {
        MainThreadQueue::Get().Post(
            [this, onAnswer = std::move(onAnswer)] { Answer(ConfigOrigin::Default, onAnswer); });
        return;
    }
    HttpClient::Get().GetAsync(url_, [this, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        std::string problem = response.error;
        if (problem.empty()) {
            std::map<std::string, std::string> values;
            std::string json;
            if (Parse(response.body, values, json)) {
                fetched_ = std::move(values);
                fetchedJson_ = std::move(json);
                hasFetched_ = true;
                Answer(ConfigOrigin::Server, onAnswer);
                return;
            }
            problem = "the answer is not a JSON object";
        }
        engine::LogWarning("remote configuration from {}: {}", url_, problem);
        Answer(hasFetched_ ? ConfigOrigin::Cached : ConfigOrigin::Default, onAnswer);
    });
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    // The sets are not merged: once the origin is Cached or Server, a key missing there gives
    // `fallback`, even when the defaults have it.
    const auto& values = origin_ == ConfigOrigin::Default ? defaults_ : fetched_;
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

std::string RemoteConfig::ToJson() const {
    return origin_ == ConfigOrigin::Default ? defaultsJson_ : fetchedJson_;
}

} // namespace platform
