/*
 * Answers a time request either from the local clock or from the "date" header of an HTTP
 * response. Fetch picks the local path when there is no address or when SetLocalClock has set a
 * time, and that setting is shared by all TimeSource objects. Both paths deliver a TimeAnswer
 * through the callback instead of returning it.
 */
#include "platform/TimeSource.h"

#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"

#include <curl/curl.h>

namespace platform {

std::optional<std::chrono::system_clock::time_point> TimeSource::ParseHttpDate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    time_t t = curl_getdate(text.c_str(), nullptr);
    if (t == -1) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

namespace {

// A set time and the steady-clock moment it was set: with `at` noon and 90 seconds passed since,
// LocalNow gives 12:01:30, whatever is done to the system clock meanwhile.
struct LocalClock {
    std::chrono::system_clock::time_point at;
    std::chrono::steady_clock::time_point since;
};
std::optional<LocalClock> localClock;

std::chrono::system_clock::time_point LocalNow() {
    if (!localClock) return std::chrono::system_clock::now();
    return localClock->at + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::steady_clock::now() - localClock->since);
}

} // namespace

void TimeSource::SetLocalClock(std::optional<std::chrono::system_clock::time_point> now) {
    if (now)
        localClock = LocalClock{*now, std::chrono::steady_clock::now()};
    else
        localClock.reset();
}

void TimeSource::Fetch(std::function<void(TimeAnswer)> onAnswer) {
    if (IsLocal() || localClock) {
        MainThreadQueue::Get().Post([onAnswer = std::move(onAnswer)] {
            TimeAnswer answer;
            answer.utc = LocalNow();
            onAnswer(answer);
        });
        return;
    }
    HttpClient::Get().GetAsync(url_, [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        TimeAnswer answer;
        answer.error = response.error;
        if (response.connectionError)
            answer.outcome = TimeAnswer::Outcome::ConnectionError;
        else if (response.ProtocolError())
            answer.outcome = TimeAnswer::Outcome::ProtocolError;
        // An error status still has headers to read, a failed connection has none. With a missing
        // or unreadable date `utc` stays empty even when the outcome is Success, so a caller has
        // to test `utc` too.
        if (!response.connectionError) answer.utc = ParseHttpDate(response.Header("date"));
        onAnswer(answer);
    });
}

} // namespace platform
