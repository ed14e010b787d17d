#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink& Sink() {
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
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

int ErrorCount() {
    return errors;
}
void ResetErrorCount() {
    errors = 0;
}

} // namespace engine
