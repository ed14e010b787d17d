#pragma once
/// RemoteConfig: configuration values the game can change without a new build. With no address
/// set every fetch answers with the default values; with one, with the JSON object fetched from
/// it, or, when that fails, with the values last fetched in this run (else the defaults). Every
/// fetch is answered exactly once, on the main thread, offline too.

#include <functional>
#include <map>
#include <string>

namespace platform {

enum class ConfigOrigin { Default = 0, Cached = 1, Server = 2 };

class RemoteConfig {
public:
    explicit RemoteConfig(std::string url = {}) : url_(std::move(url)) {}

    /// The values answered when nothing was fetched: a JSON object's text. False when it is not one.
    bool SetDefaults(const std::string& jsonObject);
    void Fetch(std::function<void(ConfigOrigin)> onAnswer);

    ConfigOrigin Origin() const { return origin_; }
    /// A value as text (numbers and other values as their JSON), or `fallback` when absent.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    /// The current values as a JSON object's text, for the log.
    std::string ToJson() const;

private:
    static bool Parse(const std::string& jsonObject, std::map<std::string, std::string>& values,
                      std::string& json);
    void Answer(ConfigOrigin origin, const std::function<void(ConfigOrigin)>& onAnswer);

    std::string url_;
    std::map<std::string, std::string> defaults_, fetched_;
    std::string defaultsJson_ = "{}", fetchedJson_;
    bool hasFetched_ = false;
    ConfigOrigin origin_ = ConfigOrigin::Default;
};

} // namespace platform
