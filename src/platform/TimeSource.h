#pragma once
/// TimeSource: the time the game trusts for daily rewards. With an address set it is the "date"
/// header of a GET to that site; with none it is the machine's clock. Either way the answer
/// arrives on the main thread, never in the call.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct TimeAnswer {
    enum class Outcome { Success, ConnectionError, ProtocolError };
    Outcome outcome = Outcome::Success;
    std::string error;
    /// The time in UTC; absent when the answer had no readable "date" header. A protocol error
    /// can still carry one.
    std::optional<std::chrono::system_clock::time_point> utc;
};

class TimeSource {
public:
    explicit TimeSource(std::string url = {}) : url_(std::move(url)) {}

    void Fetch(std::function<void(TimeAnswer)> onAnswer);
    bool IsLocal() const { return url_.empty(); }

    /// Tests and the driver move the local clock to another day: from the call on, a local answer
    /// is `now` plus the time since. Absent returns to the machine's clock.
    static void SetLocalClock(std::optional<std::chrono::system_clock::time_point> now);

    /// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") as a UTC time; nullopt when unreadable.
    static std::optional<std::chrono::system_clock::time_point> ParseHttpDate(const std::string& text);

private:
    std::string url_;
};

} // namespace platform
