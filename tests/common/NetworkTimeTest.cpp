// The network time: a screen's copy that moves the attendance day, and the run-long service that
// asks the time site and the world-time service, against a server on the loopback.
#include "save/Fixture.h"

#include "common/NetWorkTime.h"
#include "common/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "net/TinyServer.h"
#include "platform/Network.h"
#include "platform/Services.h"
#include "save/UserStatus.h"

#include <chrono>
#include <thread>

using data::GlobalState;
namespace fs = std::filesystem;
using engine::World;
using net::Response;
using net::TinyServer;
using namespace std::chrono_literals;

namespace {

// Raw header text that goes into the reply as it stands, so it carries its own CRLF. The day is
// four days after the 2024-03-01 that SetUp stores, so a moved attendance day shows. At 23:30 GMT,
// zones well ahead of UTC are already on 6 March, so a test expecting 2024-03-05 also fails there
// if the local day is used.
const std::string kDate = "Date: Tue, 05 Mar 2024 23:30:00 GMT\r\n";
const char* kUtc = "2024-03-05T23:30:00";

class NetworkTimeTest : public fixture::Install {
protected:
    // The state replaced here is process-wide, so a new UserStatus keeps one test's attendance day
    // out of the next. Forcing reachability makes the result independent of the machine's own
    // connection.
    void SetUp() override {
        Install::SetUp();
        GlobalState::userStatus = std::make_shared<save::UserStatus>();
        GlobalState::userStatus->rewardAtten.SetGreetDate("2024-03-01");
        platform::Network::ForceReachable(true);
    }
    void TearDown() override {
        // The components go first, while the install they were created under still stands; the
        // forced reachability is undone before the base class cleans up.
        World::Get().Clear();
        platform::Network::Reset();
        Install::TearDown();
    }
    // Points the services at the given addresses, as the data folder's settings would.
    void UseServices(const std::string& timeUrl, const std::string& worldTimeUrl = "") {
        auto folder = root / "services";
        fs::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Start is given the folder. The addresses are pasted in unescaped and must hold no
        // quote or backslash.
        std::ofstream(folder / "services.json")
            << R"({"timeUrl":")" << timeUrl << R"(","worldTimeUrl":")" << worldTimeUrl << R"("})";
        platform::Services::Get().Start(folder);
    }
    // Runs frames until `done`, giving the server thread time between them.
    template <class F> static bool FramesUntil(F done) {
        // `done` is checked before the first frame and again before the deadline is looked at, so
        // a condition already met costs no frame. A condition that is not met in ten seconds gives
        // false instead of hanging the run.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Engine::Get().Frame(1.0f / 60, false);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Runs frames for a while, long enough for any answer to have come and been handled.
    static void Settle() {
        // Used where a test must show that something did not happen, so there is no condition to
        // wait for. The 300 ms lie far inside the ten-second limit, which is why the result is
        // dropped.
        auto until = std::chrono::steady_clock::now() + 300ms;
        FramesUntil([&] { return std::chrono::steady_clock::now() > until; });
    }
    // The returned string is made before `gone` is destroyed, so the caller gets a well-formed
    // loopback address whose server has ended with the call.
    static std::string DeadUrl() {
        TinyServer gone(Response("200 OK", "", ""));
        return gone.Url();
    }
};

} // namespace

// The 503 reply carries the same Date header and must have the same effect as the 200: the header
// counts, not the status.
TEST_F(NetworkTimeTest, NetWorkTimeTakesTheSiteClockAndMovesTheAttendanceDay) {
    struct Case {
        const char* status;
        bool updates;
    } cases[] = {{"200 OK", true}, {"503 Busy", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.status);
        TinyServer server(Response(c.status, kDate, "hello"));
        UseServices(server.Url());
        auto& time = World::Get().Create("time").Add<common::NetWorkTime>();
        ASSERT_TRUE(FramesUntil([&] { return time.isUpdateTime; }));
        EXPECT_EQ(common::FormatIso(time.utcTime), kUtc);
        EXPECT_EQ(GlobalState::userStatus->rewardAtten.GreetDate(), "2024-03-05");
        World::Get().Clear();
        // Back to the earlier day, so the second case has to move it by itself and cannot pass on
        // the first one's result.
        GlobalState::userStatus->rewardAtten.SetGreetDate("2024-03-01");
    }
}

TEST_F(NetworkTimeTest, NetWorkTimeKeepsItsTimeWhenNobodyAnswers) {
    UseServices(DeadUrl());
    auto& time = World::Get().Create("time").Add<common::NetWorkTime>();
    Settle();
    EXPECT_FALSE(time.isUpdateTime);
    EXPECT_EQ(time.utcTime, common::MinDateTime());
    EXPECT_EQ(GlobalState::userStatus->rewardAtten.GreetDate(), "2024-03-01");
    // A time site that does not answer is an ordinary condition and must not be logged as an
    // error.
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(NetworkTimeTest, AFreshAccountTakesItsFirstDayOnlyFromTheSite) {
    // Replaces the status from SetUp, which already has a day, by one whose GreetDate is still
    // empty.
    GlobalState::userStatus = std::make_shared<save::UserStatus>();
    TinyServer server(Response("200 OK", kDate, "hello"));
    UseServices(server.Url());
    auto& time = World::Get().Create("time").Add<common::NetWorkTime>();
    time.UpdateDate(false); // the attendance box asks before any answer has come
    // No frame has run since the component was added, and the day must stay empty rather than be
    // filled from the not yet updated time.
    EXPECT_EQ(GlobalState::userStatus->rewardAtten.GreetDate(), std::nullopt);
    ASSERT_TRUE(FramesUntil([&] { return time.isUpdateTime; }));
    EXPECT_EQ(GlobalState::userStatus->rewardAtten.GreetDate(), "2024-03-05");
    EXPECT_EQ(GlobalState::userStatus->rewardAtten.RewardIndex(), 0);
}

TEST_F(NetworkTimeTest, TimeUtilCallsBackOnlyWithATime) {
    TinyServer server(Response("200 OK", kDate, ""));
    struct Case {
        std::string url;
        std::vector<std::string> calls;
    } cases[] = {{server.Url(), {kUtc}}, {DeadUrl(), {}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        UseServices(c.url);
        auto& util = World::Get().Create("util").Add<common::TimeUtil>();
        std::vector<std::string> calls;
        util.StartRoutine(util.OnGetRealDateTimeFromAPI(
            [&](common::DateTime t) { calls.push_back(common::FormatIso(t)); }));
        // A fixed wait rather than FramesUntil: it lets a second, unwanted callback show up, and
        // the dead address has no callback to wait for.
        Settle();
        EXPECT_EQ(calls, c.calls);
        // The routine holds a reference to `calls`, so the component that runs it is removed
        // before `calls` goes out of scope.
        World::Get().Clear();
    }
}

TEST_F(NetworkTimeTest, OfflineTimeUtilSaysSoFirstThenStillFetches) {
    TinyServer server(Response("200 OK", kDate, ""));
    UseServices(server.Url());
    // Overrides SetUp's setting. Only the reported reachability changes; the loopback server still
    // answers, which is how the second call can come.
    platform::Network::ForceReachable(false);
    auto& util = World::Get().Create("util").Add<common::TimeUtil>();
    std::vector<std::pair<std::string, bool>> calls;
    util.StartRoutine(util.ChkNetworkAndGetRealDateTime(
        [&](common::DateTime t, bool online) { calls.emplace_back(common::FormatIso(t), online); }));
    // An ASSERT, because the lines below index both entries.
    ASSERT_TRUE(FramesUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[0], std::pair(common::FormatIso(common::MinDateTime()), false));
    EXPECT_EQ(calls[1], std::pair(std::string(kUtc), true));
}

TEST_F(NetworkTimeTest, WorldTimeServiceHandsOverItsUtcText) {
    // The three fields name one instant: 08:30 at +09:00 is 23:30 UTC on the day before. The
    // expected text is the utc_datetime value unchanged, offset included, so picking the wrong
    // field or reformatting it fails.
    const std::string body =
        R"({"datetime":"2024-03-06T08:30:00+09:00","unixtime":1709681400,"utc_datetime":"2024-03-05T23:30:00+00:00"})";
    TinyServer good(Response("200 OK", "", body));
    // The body is a good one, so an empty result can come only from the status; here, unlike with
    // the time site, a failed status discards the answer.
    TinyServer busy(Response("500 Oops", "", body));
    struct Case {
        std::string url;
        std::vector<std::string> calls;
    } cases[] = {
        {good.Url(), {"2024-03-05T23:30:00+00:00"}},
        {busy.Url(), {}},
        {DeadUrl(), {}},
        {"", {}}, // no address set
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        UseServices("", c.url);
        auto& util = World::Get().Create("util").Add<common::TimeUtil>();
        std::vector<std::string> calls;
        util.StartRoutine(
            util.GetRealDateTimeFromWorldTimeAPI([&](const std::string& utc) { calls.push_back(utc); }));
        Settle();
        EXPECT_EQ(calls, c.calls);
        World::Get().Clear();
    }
    // Covers the four cases together: a failed status, a dead address and an empty one are passed
    // over without an error in the log.
    EXPECT_EQ(engine::ErrorCount(), 0);
}
