/*
 * Checks the platform services against real counterparts on the same machine: loopback servers,
 * temporary folders, shell scripts that stand in for the link opener, and an openssl server. Where
 * a service answers by callback, the test starts the call, lets PumpUntil run the main-thread
 * queue until the callback has stored its answer, and then checks it. The callbacks write to
 * locals by reference, so those locals must live until the answer has come. The queue is shared by
 * the whole process, which means that an answer left behind in one test could run during another.
 */
#include "net/Loopback.h"
#include "net/TinyServer.h"
#include "platform/Analytics.h"
#include "platform/HttpClient.h"
#include "platform/Links.h"
#include "platform/MainThreadQueue.h"
#include "platform/Platform.h"
#include "platform/RemoteConfig.h"
#include "platform/ServiceSettings.h"
#include "platform/TimeSource.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using net::Response;
using net::TinyServer;

namespace {

// Pumps the main-thread queue, as the frame's input phase does, until `done` or a deadline.
template <class F> bool PumpUntil(F done) {
    // Ten seconds must stay above the HTTP client's time-out, which a test below expects to take
    // up to 8 seconds.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        platform::MainThreadQueue::Get().Pump();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

fs::path FreshFolder(const char* name) {
    // The process id and the test's own name make up the path. Clearing it first matters because
    // ids are used again, and old files would spoil checks for a file that must not exist.
    auto dir = fs::temp_directory_path() / ("kv-platform-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison, not as an error of its own.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(MainThreadQueue, AnswersRunOnlyWhenPumpedInPostingOrder) {
    std::vector<int> seen;
    // The posts come from a second thread that is joined before the check, so an empty list proves
    // that posting alone runs nothing, whatever the timing.
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            platform::MainThreadQueue::Get().Post([&seen, i] { seen.push_back(i); });
    }).join();
    EXPECT_TRUE(seen.empty());
    // Pump returns how many answers it ran, so one left over from elsewhere would spoil this
    // count.
    EXPECT_EQ(platform::MainThreadQueue::Get().Pump(), 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(TimeSource, LocalAnswersWithTheMachineClockOnTheNextPump) {
    platform::TimeSource time;
    std::optional<platform::TimeAnswer> answer;
    time.Fetch([&](const platform::TimeAnswer& a) { answer = a; });
    // Even without a server to ask, the answer must not come from inside Fetch; callers can rely
    // on finishing their own set-up first.
    EXPECT_FALSE(answer);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->outcome, platform::TimeAnswer::Outcome::Success);
    ASSERT_TRUE(answer->utc);
    EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - *answer->utc), 5s);
}

TEST(TimeSource, ReadsTheDateHeaderOfARealAnswer) {
    struct Case {
        std::string status, headers;
        platform::TimeAnswer::Outcome outcome;
        bool hasTime;
    } cases[] = {
        {"200 OK", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n", platform::TimeAnswer::Outcome::Success, true},
        // An error status still carries the server's clock.
        {"503 Busy", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n", platform::TimeAnswer::Outcome::ProtocolError,
         true},
        {"200 OK", "Date: whenever\r\n", platform::TimeAnswer::Outcome::Success, false},
    };
    for (auto& c : cases) {
        TinyServer server(Response(c.status, c.headers, "hello"));
        platform::TimeSource time(server.Url());
        std::optional<platform::TimeAnswer> answer;
        time.Fetch([&](const platform::TimeAnswer& a) { answer = a; });
        ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); })) << c.status;
        EXPECT_EQ(answer->outcome, c.outcome) << c.status;
        // The outcome and the time are separate: a 503 with a readable date gives a time, and a
        // 200 with "whenever" gives Success without one. Code that uses the time has to check
        // `utc` itself.
        ASSERT_EQ(answer->utc.has_value(), c.hasTime) << c.headers;
        // The date in the header is 9075 days after the start of 1970, or 784080000 seconds, and
        // 08:49:37 adds 31777 more.
        if (c.hasTime) EXPECT_EQ(std::chrono::system_clock::to_time_t(*answer->utc), 784111777);
    }
}

TEST(TimeSource, NobodyListeningIsAConnectionError) {
    std::string url;
    {
        // The server is destroyed at the end of this block, which leaves an address with a real
        // port number where nobody listens any more.
        TinyServer gone(Response("200 OK", "", ""));
        url = gone.Url();
    }
    platform::TimeSource time(url);
    std::optional<platform::TimeAnswer> answer;
    time.Fetch([&](const platform::TimeAnswer& a) { answer = a; });
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->outcome, platform::TimeAnswer::Outcome::ConnectionError);
    EXPECT_FALSE(answer->utc);
    EXPECT_FALSE(answer->error.empty());
}

TEST(HttpClient, ASlowServerNeverHoldsUpTheCaller) {
    // Accepts and never answers: the request must come back by itself after the time-out.
    int fd = -1;
    // Nothing here calls accept. The kernel completes the connection from the listen queue, so the
    // client connects and then waits for a reply, which is a different case from a refused
    // connection.
    int port = net::BindFreeLoopback(fd);
    ::listen(fd, 1);
    auto start = std::chrono::steady_clock::now();
    std::optional<platform::HttpResponse> answer;
    platform::HttpClient::Get().GetAsync("http://127.0.0.1:" + std::to_string(port) + "/",
                                         [&](platform::HttpResponse r) { answer = std::move(r); });
    // Starting the request must take next to no time; the long wait belongs to the answer alone.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(answer->connectionError);
    // The lower bound proves that the request really ran into its time-out, since a refused
    // connection would have come back almost at once.
    EXPECT_GE(waited, 4500ms);
    EXPECT_LT(waited, 8s);
    ::close(fd);
}

TEST(RemoteConfig, LocalAnswersWithTheDefaults) {
    platform::RemoteConfig config;
    ASSERT_TRUE(config.SetDefaults(R"({"version_android": "1.0.0", "limit": 3})"));
    // Defaults must be a JSON object. The array is turned down and the set from the line before
    // stays in force, as the values read below show.
    EXPECT_FALSE(config.SetDefaults("[1, 2]"));
    std::vector<platform::ConfigOrigin> answers;
    // Two fetches are started before either is answered, and both callbacks must still be called.
    config.Fetch([&](platform::ConfigOrigin o) { answers.push_back(o); });
    config.Fetch([&](platform::ConfigOrigin o) { answers.push_back(o); });
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], platform::ConfigOrigin::Default);
    EXPECT_EQ(config.GetString("version_android"), "1.0.0");
    // The default is the number 3, and it is read back as text.
    EXPECT_EQ(config.GetString("limit"), "3");
    EXPECT_EQ(config.GetString("absent", "none"), "none");
}

TEST(RemoteConfig, FetchedObjectThenCachedValuesWhenTheServerFails) {
    platform::RemoteConfig config;
    std::optional<platform::ConfigOrigin> origin;
    std::string url;
    {
        TinyServer server(
            Response("200 OK", "Content-Type: application/json\r\n", R"({"version_android":"1.2.4"})"));
        url = server.Url("/config.json");
        config = platform::RemoteConfig(url);
        config.Fetch([&](platform::ConfigOrigin o) { origin = o; });
        ASSERT_TRUE(PumpUntil([&] { return origin.has_value(); }));
    }
    EXPECT_EQ(*origin, platform::ConfigOrigin::Server);
    EXPECT_EQ(config.GetString("version_android"), "1.2.4");
    EXPECT_EQ(config.ToJson(), R"({"version_android":"1.2.4"})");

    // The server went away with the block above, so this fetch fails. The values from the first
    // one stay in use, and the origin tells the caller that they are not fresh.
    origin.reset();
    config.Fetch([&](platform::ConfigOrigin o) { origin = o; });
    ASSERT_TRUE(PumpUntil([&] { return origin.has_value(); }));
    EXPECT_EQ(*origin, platform::ConfigOrigin::Cached);
    EXPECT_EQ(config.GetString("version_android"), "1.2.4");
}

TEST(RemoteConfig, ABadAnswerFallsBackToTheDefaults) {
    // Two ways to be a bad answer: status 200 with a body that is no JSON, and a sound object
    // under status 500. Nothing was fetched before, so the origin must be Default here and not
    // Cached.
    for (const std::string& answer :
         {Response("200 OK", "", "not json"), Response("500 Oops", "", R"({"a":1})")}) {
        TinyServer server(answer);
        platform::RemoteConfig config(server.Url());
        config.SetDefaults(R"({"version_android": "1.0.0"})");
        std::optional<platform::ConfigOrigin> origin;
        config.Fetch([&](platform::ConfigOrigin o) { origin = o; });
        ASSERT_TRUE(PumpUntil([&] { return origin.has_value(); }));
        EXPECT_EQ(*origin, platform::ConfigOrigin::Default);
        EXPECT_EQ(config.GetString("version_android"), "1.0.0");
    }
}

TEST(ServiceSettings, AddressesComeFromTheOptionalFile) {
    auto dir = FreshFolder("settings");
    EXPECT_TRUE(platform::ServiceSettings::Load(dir).timeUrl.empty());
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it. A named stream could still hold it in its buffer.
    std::ofstream(dir / "services.json")
        << R"({"timeUrl": "https://a.example/", "configUrl": "https://b.example/c"})";
    auto settings = platform::ServiceSettings::Load(dir);
    EXPECT_EQ(settings.timeUrl, "https://a.example/");
    EXPECT_EQ(settings.configUrl, "https://b.example/c");
    // A file that does not parse must give the same empty address as having no file, with nothing
    // kept from the earlier load.
    std::ofstream(dir / "services.json") << "{ broken";
    EXPECT_TRUE(platform::ServiceSettings::Load(dir).configUrl.empty());
}

// Links from the file open only as web or mail addresses; anything else leaves the default (the
// game's own policy pages for those), so no value reaches the opener as an option or a file.
TEST(ServiceSettings, OnlyWebAndMailLinksAreTakenFromTheFile) {
    auto dir = FreshFolder("links-settings");
    const platform::ServiceSettings defaults;
    // The scheme is compared without regard to case, so "HTTP:" is taken and "FILE:" is still
    // refused. A leading space is not trimmed away; it makes the value invalid.
    struct Case {
        const char* value;
        bool taken;
    } cases[] = {
        {"https://forum.example/kestrava", true},
        {"HTTP://home.example/", true},
        {"mailto:help@example.org", true},
        {"--help", false},
        {"-x", false},
        {"file:///etc/passwd", false},
        {"FILE:/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/home/me/page.html", false},
        {"ftp://files.example/", false},
        {" https://space.example/", false},
        {"", false},
    };
    // One value is written under all four keys at once, so the four links must follow the same
    // rule.
    for (const auto& c : cases) {
        nlohmann::json file;
        for (const char* key : {"homeUrl", "forumUrl", "privacyUrl", "termsUrl"})
            file[key] = c.value;
        std::ofstream(dir / "services.json") << file.dump();
        auto settings = platform::ServiceSettings::Load(dir);
        EXPECT_EQ(settings.homeUrl, c.taken ? c.value : defaults.homeUrl) << c.value;
        EXPECT_EQ(settings.forumUrl, c.taken ? c.value : defaults.forumUrl) << c.value;
        // For a refused value these two must come out empty, while the home and forum links are
        // compared with whatever the defaults hold.
        EXPECT_EQ(settings.privacyUrl, c.taken ? c.value : "") << c.value;
        EXPECT_EQ(settings.termsUrl, c.taken ? c.value : "") << c.value;
    }
    // The mailbox goes after "mailto:" in the link, so it must be a plain address.
    for (const char* bad :
         {"--help@example.org", "help@example.org?attach=/etc/passwd", "a@b.example&cc=x@y",
          "mailto:help@example.org", "help", "@example.org", "help@", "he lp@example.org"}) {
        std::ofstream(dir / "services.json") << nlohmann::json{{"supportMail", bad}}.dump();
        EXPECT_EQ(platform::ServiceSettings::Load(dir).supportMail, defaults.supportMail) << bad;
    }
    // The check on the mailbox must not be too narrow either: a plus sign and a host of several
    // parts are both fine.
    std::ofstream(dir / "services.json") << R"({"supportMail": "help+kv@mail.example.org"})";
    EXPECT_EQ(platform::ServiceSettings::Load(dir).supportMail, "help+kv@mail.example.org");
}

TEST(Analytics, EventsAppendAsLinesAndTheFileStaysBounded) {
    auto dir = FreshFolder("analytics");
    platform::Analytics analytics(dir / "analytics.log", 2000);
    std::optional<platform::DependencyStatus> status;
    analytics.CheckDependencies([&](platform::DependencyStatus s) { status = s; });
    ASSERT_TRUE(PumpUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, platform::DependencyStatus::Available);

    analytics.LogEvent("first_accept");
    analytics.LogEvent("clear_normal_ch2", "name", "2-3");
    // The file is read straight after the calls, so LogEvent has to have written its line by the
    // time it returns.
    auto text = ReadFile(dir / "analytics.log");
    // The text searched for ends with the closing brace, so the event and its parameter must be
    // the last fields of the line. What comes before them is left open.
    EXPECT_NE(text.find(R"("event":"first_accept"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("event":"clear_normal_ch2","name":"2-3"})"), std::string::npos) << text;

    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("dropped");
    EXPECT_EQ(ReadFile(dir / "analytics.log").find("dropped"), std::string::npos);
    analytics.SetCollectionEnabled(true);
    // The shortest of these lines, {"event":"filler","name":"0"}, already has 29 characters, so a
    // hundred of them pass 2900 bytes and cannot fit under the limit of 2000. The log has to move
    // its older part to analytics.log.1, and the newest line, number 99, must be in the current
    // file.
    for (int i = 0; i < 100; ++i)
        analytics.LogEvent("filler", "name", std::to_string(i));
    EXPECT_LE(fs::file_size(dir / "analytics.log"), 2000u);
    EXPECT_NE(ReadFile(dir / "analytics.log").find(R"("name":"99")"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "analytics.log.1"));
}

TEST(Links, TheAddressReachesTheOpenerAsOneUninterpretedArgument) {
    auto dir = FreshFolder("links");
    auto opener = dir / "opener";
    auto out = dir / "args";
    // The script records how many arguments it got and what the first one was. It writes to a .tmp
    // file and renames it, so the loop below, which waits for the file to appear, cannot read it
    // half written.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << out.string() << ".tmp\nmv "
                          << out.string() << ".tmp " << out.string() << "\n";
    fs::permissions(opener, fs::perms::owner_all);
    platform::Links links(opener.string());
    // A shell would split this address at the space and the "&", and run the touch inside
    // "$(...)". One argument with the same text, and no "pwned" file, show that no shell had a
    // hand in it.
    std::string address = "https://example.org/a b?x=1&y=$(touch " + (dir / "pwned").string() + ");echo";
    ASSERT_TRUE(links.Open(address));
    // Open does not wait for the opener to finish, so the test has to look for its output for a
    // while.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(ReadFile(out), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(platform::Links((dir / "no-such-opener").string()).Open("https://example.org/"));
}

// What the player is told hangs on this: a refused address, a missing opener and an opener that
// finds no program all report failure on the main thread; an opener that does its job does not.
TEST(Links, FailuresReachTheMainThreadAndOptionsNeverReachTheOpener) {
    auto dir = FreshFolder("links-failed");
    auto opener = dir / "opener";
    // The script's exit status is that of its last line: 0 for most addresses, but 1 for
    // none.example, which is how an opener reports that it found no program. The "ran" file is
    // made first, so it appears in both cases.
    std::ofstream(opener) << "#!/bin/sh\ntouch " << (dir / "ran").string()
                          << "\n[ \"$1\" != https://none.example/ ]\n";
    fs::permissions(opener, fs::perms::owner_all);
    struct Case {
        std::string opener, address;
        // `started` is what Open returns and `failed` is whether the callback comes. They differ
        // for none.example: the opener does start, and its failure is known only once it has
        // exited.
        bool started, failed;
    } cases[] = {
        {opener.string(), "https://fine.example/", true, false},
        {opener.string(), "https://none.example/", true, true}, // gives up, as with no browser
        {opener.string(), "--help", false, true},
        {opener.string(), "-x", false, true},
        {opener.string(), "", false, true},
        {(dir / "no-such-opener").string(), "https://fine.example/", false, true},
    };
    for (const auto& c : cases) {
        // Removed before each case, or the mark of an earlier one would make a refused address
        // look as if it had reached the opener.
        fs::remove(dir / "ran");
        bool failed = false;
        EXPECT_EQ(platform::Links(c.opener).Open(c.address, [&] { failed = true; }), c.started) << c.address;
        if (c.failed) {
            EXPECT_TRUE(PumpUntil([&] { return failed; })) << c.address;
        } else {
            // No callback should come here, and that can only be seen by waiting: a full second of
            // pumping gives a wrong one the time to arrive.
            auto deadline = std::chrono::steady_clock::now() + 1s;
            while (std::chrono::steady_clock::now() < deadline)
                platform::MainThreadQueue::Get().Pump();
            EXPECT_FALSE(failed) << c.address;
        }
        // Just the two cases with a working opener and an accepted address leave the mark. For
        // "--help" and "-x" the script must not run at all, rather than run and fail.
        EXPECT_EQ(fs::exists(dir / "ran"), c.opener == opener.string() && c.started) << c.address;
    }
}

TEST(Platform, DescribesTheMachineAndTheBuild) {
    EXPECT_STREQ(platform::AppVersion(), KV_VERSION);
    // Ties the test to Linux but leaves the rest of the name open, as it differs between machines.
    EXPECT_TRUE(platform::OsName().starts_with("Linux"));
    EXPECT_FALSE(platform::DeviceModel().empty());
}

TEST(HttpClient, AnUntrustedCertificateIsRefused) {
    auto dir = FreshFolder("tls");
    std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    // The certificate names the right host and is valid for a day, so the one thing wrong with it
    // is that no known authority signed it. -nodes leaves the key without a passphrase, which lets
    // the server start without asking for one.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " +
                           key + " -out " + cert + " >/dev/null 2>&1")
                              .c_str()),
              0);
    // A free port from the system, then a self-signed server on it.
    int port = net::FreeLoopbackPort();
    std::string pidFile = (dir / "pid").string();
    // The trailing "&" puts the server in the background and "$!" is its process id, saved for the
    // kill below. The status checked here is that of the echo, so it does not tell whether the
    // server came up.
    ASSERT_EQ(std::system(("openssl s_server -accept 127.0.0.1:" + std::to_string(port) + " -cert " + cert +
                           " -key " + key + " -www -quiet >/dev/null 2>&1 & echo $! > " + pidFile)
                              .c_str()),
              0);
    // Gives the server time to start listening; a request sent too early would be refused for the
    // wrong reason.
    std::this_thread::sleep_for(500ms);
    std::optional<platform::HttpResponse> answer;
    platform::HttpClient::Get().GetAsync("https://127.0.0.1:" + std::to_string(port) + "/",
                                         [&](platform::HttpResponse r) { answer = std::move(r); });
    // The result is kept and asserted after the kill, because a failed ASSERT leaves the test and
    // the server would go on running.
    bool answered = PumpUntil([&] { return answer.has_value(); });
    std::system(("kill $(cat " + pidFile + ")").c_str());
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answer->connectionError);
    // A connection error could also mean that nobody was listening. The word in the message shows
    // that the certificate was the cause.
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
}
