/*
 * Routes the engine's log lines to a rotating file and echoes the serious ones to standard error.
 * Open installs the sink only after the logger is built, so a failed Open leaves the current sink
 * in place. The destructor takes the sink away before the last flush.
 */
#include "app/LogFile.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace app {

struct LogFile::State {
    std::shared_ptr<spdlog::logger> logger;
};

bool LogFile::Open(const std::filesystem::path& folder) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "kestrava.log").string(),
                                                                           kMaxBytes, 1);
        state_ = std::make_shared<State>();
        state_->logger = std::make_shared<spdlog::logger>("kestrava", sink);
        state_->logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        state_->logger->set_level(spdlog::level::debug);
        // A killed game keeps its last lines: only debug chatter waits in the buffer.
        state_->logger->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& e) {
        std::fprintf(stderr, "kestrava: cannot write the log in %s: %s\n", folder.c_str(), e.what());
        return false;
    }
    // Held weakly, the sink does not keep the logger alive: once the state is gone, lines skip the
    // file but warnings still echo.
    std::weak_ptr<State> weak = state_;
    engine::SetLogSink([weak](engine::LogLevel level, std::string_view text) {
        // The engine's level is the index, so its values must run from 0 to 3 in this order.
        static const spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                           spdlog::level::warn, spdlog::level::err};
        // Passed as an argument, the text may contain braces without being read as a format.
        if (auto state = weak.lock()) state->logger->log(levels[static_cast<int>(level)], "{}", text);
        // Problems also show where the game was started from, so a player or a script sees them.
        if (level >= engine::LogLevel::Warning)
            std::fprintf(stderr, "[%s] %.*s\n", level == engine::LogLevel::Error ? "error" : "warning",
                         static_cast<int>(text.size()), text.data());
    });
    return true;
}

LogFile::~LogFile() {
    if (!state_) return;
    engine::SetLogSink({});
    state_->logger->flush();
}

} // namespace app
