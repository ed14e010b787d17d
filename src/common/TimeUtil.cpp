/*
 * Fetches the current time in coroutines, from the platform's time service or from a configured
 * world-time address. Each fetch hands an Awaited receiver to the request, suspends until the
 * answer arrives and only then reads it. Connection failures are logged and end the routine, while
 * an answer that arrives but cannot be read raises an error. ChkNetworkAndGetRealDateTime adds a
 * reachability report in front of the first kind of fetch.
 */
#include "common/TimeUtil.h"

#include "common/Awaited.h"
#include "common/VexilUtil.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "platform/HttpClient.h"
#include "platform/Network.h"
#include "platform/Services.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

namespace common {

void TimeUtil::Awake() {
    // A later copy stays inert: the first service does the work.
    if (!engine::ClaimInstance(instance, this)) return;
    engine::World::Get().KeepAcrossLoads(object());
}

engine::Routine TimeUtil::OnGetRealDateTimeFromAPI(std::function<void(DateTime)> callback) {
    Awaited<platform::TimeAnswer> answer;
    platform::Services::Get().Time().Fetch(answer.Receiver());
    engine::LogInfo("getting real datetime...");
    co_await answer.Arrival();
    const auto& got = answer.Get();
    // Stricter than NetWorkTime::CoGetTime, which goes on with an error status: here anything but
    // Success ends the routine without a callback.
    if (got.outcome != platform::TimeAnswer::Outcome::Success) {
        VexilUtil::DebugLog("Error: " + got.error);
        co_return;
    }
    if (!got.utc) throw engine::Error("the time site's answer has no readable \"date\" header");
    // Fractions are dropped, not rounded: 12:00:05.9 is handed over as 12:00:05.
    if (callback) callback(std::chrono::floor<std::chrono::seconds>(*got.utc));
}

// A caller must be ready for two calls when offline: first the minimum time with false, then a
// real time with true if the fetch succeeds after all. The callback has to be non-empty, since it
// is called without a test.
engine::Routine TimeUtil::ChkNetworkAndGetRealDateTime(std::function<void(DateTime, bool)> callback) {
    if (!platform::Network::IsReachable()) {
        co_await engine::NextFrame();
        callback(MinDateTime(), false);
    }
    // The fetch runs on the shared service when there is one, so it is not tied to the component
    // this was called on.
    TimeUtil& runner = instance ? *instance : *this;
    // The callback is captured by value because this routine ends without waiting for the fetch,
    // and its own parameter is gone by the time the answer comes.
    runner.StartRoutine(runner.OnGetRealDateTimeFromAPI([callback](DateTime t) { callback(t, true); }));
}

engine::Routine TimeUtil::GetRealDateTimeFromWorldTimeAPI(std::function<void(std::string)> callback) {
    const std::string& url = platform::Services::Get().Settings().worldTimeUrl;
    Awaited<platform::HttpResponse> response;
    VexilUtil::DebugLog("getting real datetime...");
    if (url.empty()) {
        VexilUtil::DebugLog("Error: no world-time address is set");
        co_return;
    }
    platform::HttpClient::Get().GetAsync(url, response.Receiver());
    co_await response.Arrival();
    const auto& got = response.Get();
    if (got.connectionError || got.ProtocolError()) {
        VexilUtil::DebugLog("Error: " +
                            (got.error.empty() ? "status " + std::to_string(got.status) : got.error));
        co_return;
    }
    TimeData data;
    try {
        auto json = nlohmann::json::parse(got.body);
        // A missing key gives an empty string, while a value of another type raises a JSON
        // exception that is caught below. The callback can therefore receive an empty text.
        data.datetime = json.value("datetime", "");
        // dump turns the number into text, so 1700000000 becomes "1700000000".
        data.unixtime = json.contains("unixtime") ? json["unixtime"].dump() : "";
        data.utc_datetime = json.value("utc_datetime", "");
    } catch (const nlohmann::json::exception& e) {
        throw engine::Error(std::string("the world-time answer is not its JSON: ") + e.what());
    }
    VexilUtil::DebugLog("[Success] datetime: " + data.datetime + " / unixtime: " + data.unixtime +
                        " / utc_datetime: " + data.utc_datetime);
    if (callback) callback(data.utc_datetime);
}

// For "2024-05-06T07:08:09.123+00:00" the two matches are "2024-05-06" and "07:08:09", joined with
// a space for the pattern. The fraction and the offset are ignored, so no zone conversion takes
// place and the caller should pass UTC text to get UTC.
DateTime TimeUtil::ParseDateTime(const std::string& text) {
    static const std::regex day(R"(^\d{4}-\d{2}-\d{2})"), time(R"(\d{2}:\d{2}:\d{2})");
    std::smatch d, t;
    if (!std::regex_search(text, d, day) || !std::regex_search(text, t, time))
        throw engine::Error("\"" + text + "\" holds no date and time");
    auto parsed = ParsePattern(d.str() + " " + t.str(), "yyyy-MM-dd HH:mm:ss");
    if (!parsed) throw engine::Error("\"" + text + "\" holds no date and time");
    return *parsed;
}

} // namespace common
