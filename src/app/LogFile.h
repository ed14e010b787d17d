#pragma once
/// LogFile: the game's log, a size-limited file in the persistent-data folder (older lines roll
/// over into one backup), with warnings and errors echoed to standard error. Installing it makes
/// it the engine's log sink; dropping it restores the engine's default.

#include <filesystem>
#include <memory>

namespace app {

class LogFile {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    /// Opens `folder`/kestrava.log; false with a line on standard error when it cannot be written.
    bool Open(const std::filesystem::path& folder);
    ~LogFile();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace app
