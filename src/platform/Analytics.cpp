/*
 * Turns each event into one JSON object on its own line, stamped with the UTC time in whole
 * seconds. Both LogEvent forms end in Append, which drops the line when collection is off or no
 * file was given, and rolls the file over before it would pass its limit.
 */
#include "platform/Analytics.h"

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

#include <chrono>
#include <fmt/chrono.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

void Analytics::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    DependencyStatus status = file_.empty() ? DependencyStatus::Unavailable : DependencyStatus::Available;
    MainThreadQueue::Get().Post([onAnswer = std::move(onAnswer), status] { onAnswer(status); });
}

void Analytics::LogEvent(const std::string& name) {
    nlohmann::ordered_json line{{"time", fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(
                                                                      std::chrono::system_clock::now()))},
                                {"event", name}};
    Append(line.dump());
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    nlohmann::ordered_json line{{"time", fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(
                                                                      std::chrono::system_clock::now()))},
                                {"event", name},
                                {parameter, value}};
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Analytics::Append(const std::string& line) {
    if (!enabled_ || file_.empty()) return;
    std::error_code ec;
    auto size = std::filesystem::file_size(file_, ec);
    // The 1 is the newline: with a limit of 100 and 90 bytes on file, a 9-byte line fits and a
    // 10-byte line rolls over. A missing file sets `ec`, which skips the rename.
    if (!ec && size + line.size() + 1 > maxBytes_) {
        auto backup = file_;
        backup += ".1";
        std::filesystem::rename(file_, backup, ec);
    }
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
    if (!out) engine::LogWarning("analytics: cannot write {}", file_.string());
}

} // namespace platform
