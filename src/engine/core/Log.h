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

/// Writes a formatted line; the Log* helpers below come here. Lines are formatted on the stack, so
/// that a line logged every frame costs no allocation.
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... A> void LogDebug(fmt::format_string<A...> f, A&&... a) {
    LogFormatted(LogLevel::Debug, f, fmt::make_format_args(a...));
}
template <class... A> void LogInfo(fmt::format_string<A...> f, A&&... a) {
    LogFormatted(LogLevel::Info, f, fmt::make_format_args(a...));
}
template <class... A> void LogWarning(fmt::format_string<A...> f, A&&... a) {
    LogFormatted(LogLevel::Warning, f, fmt::make_format_args(a...));
}
template <class... A> void LogError(fmt::format_string<A...> f, A&&... a) {
    LogFormatted(LogLevel::Error, f, fmt::make_format_args(a...));
}

} // namespace engine
