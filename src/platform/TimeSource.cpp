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

void TimeSource::Fetch(std::function<void(TimeAnswer)> onAnswer) {
    if (IsLocal() || pinned) {
        MainThreadQueue::Get().Post([onAnswer = std::move(onAnswer), at = pinned] {
            TimeAnswer answer;
            answer.utc = at ? *at : std::chrono::system_clock::now();
            onAnswer(answer);
        });
        return;
    }
    HttpClient::Get().GetAsync(url_, [onAnswer = std::move(onAnswer)](HttpResponse response) {
        TimeAnswer answer;
        answer.error = response.error;
        if (response.connectionError)
            answer.outcome = TimeAnswer::Outcome::ConnectionError;
        else if (response.ProtocolError())
            answer.outcome = TimeAnswer::Outcome::ProtocolError;
        if (!response.connectionError) answer.utc = ParseHttpDate(response.Header("date"));
        onAnswer(answer);
    });
}

} // namespace platform
