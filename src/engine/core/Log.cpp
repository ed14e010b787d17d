/*
 * Formats log lines, counts errors and hands each line to the installed sink or, without one, to
 * standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <iterator>

namespace engine {
namespace {
LogSink& Sink() {
    // Built on first use, so logging works even during static initialisation.
    static LogSink sink;
    return sink;
}
int errors = 0;
} // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void LogLine(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++errors;
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    // Indexed by LogLevel, so the order must match the enum.
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Lines beyond 512 characters move to the heap.
    fmt::basic_memory_buffer<char, 512> line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    LogLine(level, std::string_view(line.data(), line.size()));
}

int ErrorCount() {
    return errors;
}
void ResetErrorCount() {
    errors = 0;
}

} // namespace engine
