#pragma once
/// The engine's log. The application installs a sink (file and console); until then lines go to
/// standard error. Errors are also counted so that tests and journeys can fail on any of them.

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void SetLogSink(LogSink sink);
void LogLine(LogLevel level, std::string_view text);
/// How many error lines were written since start; journeys and tests fail when it is not zero.
int ErrorCount();
void ResetErrorCount();

template <class... A> void LogDebug(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void LogInfo(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void LogWarning(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void LogError(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

} // namespace engine
