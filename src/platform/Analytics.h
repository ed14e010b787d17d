#pragma once
/// Analytics: named events, with no parameter or one text parameter, appended as JSON lines to
/// a size-limited file in the data folder (the older half rolls over into one backup file).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

enum class DependencyStatus { Available, Unavailable };

class Analytics {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{256} * 1024;

    explicit Analytics(std::filesystem::path file = {}, std::size_t maxBytes = kMaxBytes)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    /// Answers on the main thread whether events can be recorded.
    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer);
    void SetCollectionEnabled(bool enabled) { enabled_ = enabled; }
    bool CollectionEnabled() const { return enabled_; }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::size_t maxBytes_;
    bool enabled_ = true;
};

} // namespace platform
