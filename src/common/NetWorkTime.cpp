#include "common/NetWorkTime.h"

#include "common/Awaited.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

#include "data/GlobalState.h"
#include "engine/core/Error.h"
#include "platform/Network.h"
#include "platform/Services.h"
#include "save/UserStatus.h"

#include <date/date.h>
#include <memory>
#include <optional>

namespace common {

using data::GlobalState;

void NetWorkTime::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    // The loading scene's copy serves the whole run.
    engine::World::Get().KeepAcrossLoads(object());
    isUpdateTime = false;
    StartRoutine(CoGetTime());
}

void NetWorkTime::Start() {
    isUpdateTime = false;
    StartRoutine(CoGetTime());
}

void NetWorkTime::GetCurrentTime() {
    isUpdateTime = false;
    StartRoutine(CoGetTime());
}

engine::Routine NetWorkTime::CoGetTime() {
    Awaited<platform::TimeAnswer> answer;
    platform::Services::Get().Time().Fetch(answer.Receiver());
    co_await answer.Arrival();
    const auto& got = answer.Get();
    // An error status still carries the site's clock; only a missing answer leaves the time.
    if (got.outcome == platform::TimeAnswer::Outcome::ConnectionError) co_return;
    if (!got.utc) throw engine::Error("the time site's answer has no readable \"date\" header");
    utcTime = std::chrono::floor<std::chrono::seconds>(*got.utc);
    resetTime = ToLocal(std::chrono::floor<date::days>(utcTime));
    // At launch the time may come before the account record has been read.
    co_await engine::Until([] { return static_cast<bool>(GlobalState::userStatus); });
    UpdateDate(true);
    isUpdateTime = true;
}

void NetWorkTime::UpdateDate(bool isSetUTC) {
    if (!platform::Network::IsReachable()) return;
    if (!isSetUTC) {
        isUpdateTime = false;
        StartRoutine(CoGetTime());
    }
    // Before the first answer there is no day to move to, and on a fresh account a made-up
    // 0001-01-01 would be stored as its first day and the real day would count as a second one.
    if (utcTime == MinDateTime()) return;
    std::string today = FormatPattern(utcTime, "yyyy-MM-dd");
    if (!GlobalState::userStatus) throw engine::Error("the account record is not loaded");
    auto& attendance = GlobalState::userStatus->rewardAtten;
    if (attendance.GreetDate() != today) attendance.SetGreetDate(today);
}

} // namespace common
