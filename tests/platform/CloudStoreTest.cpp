// The cloud store over both of its backends: a folder, and nginx serving WebDAV on loopback.
#include "net/DavServer.h"
#include "platform/CloudDav.h"
#include "platform/CloudFolder.h"
#include "platform/CloudStore.h"
#include "platform/MainThreadQueue.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::CloudStore;

namespace {

// The sign-in test expects the part before the @ back as the display name.
constexpr const char* kEmail = "wren@freebrigades.kv";
constexpr const char* kPassword = "coal-bucket-42";

// Pumps the main-thread queue and the store's time-outs, as the frame's input phase does.
template <class Call> bool Answered(CloudStore& store, const std::shared_ptr<Call>& call) {
    // The limit of 30 seconds makes a call that never completes return false here, so the test
    // fails instead of hanging.
    auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!call->IsCompleted()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        platform::MainThreadQueue::Get().Pump();
        store.Tick();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The parameter picks the backend: true is WebDAV through nginx, false is a plain folder. Anything
// a test expects of just one of them hangs on `dav`.
struct CloudStoreTest : ::testing::TestWithParam<bool> {
    // The process id keeps two runs at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("kv-cloud-" + std::to_string(::getpid()));
    std::unique_ptr<net::DavServer> server;
    std::unique_ptr<CloudStore> store;
    bool dav = GetParam();

    void SetUp() override {
        fs::remove_all(dir);
        if (dav) {
            // The skip leaves SetUp with `server` and `store` still null. The test body does not
            // run then, but TearDown does, and resetting null pointers there does no harm.
            if (!net::DavServer::Available()) GTEST_SKIP() << "nginx is not installed";
            server = std::make_unique<net::DavServer>(dir / "dav", kEmail, kPassword);
            ASSERT_TRUE(server->Running());
            store = std::make_unique<CloudStore>(std::make_unique<platform::CloudDav>(server->Url()));
        } else {
            store = std::make_unique<CloudStore>(std::make_unique<platform::CloudFolder>(dir / "shelf"));
        }
    }
    void TearDown() override {
        // The store goes before the server it talks to, and the folder goes last, once nginx no
        // longer has its files there.
        store.reset();
        server.reset();
        fs::remove_all(dir);
    }
    // Where an object lies on disk, so that a test can look at the stored bytes without going
    // through the store.
    fs::path Stored(const std::string& path) const { return (dav ? server->Root() : dir / "shelf") / path; }
    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void SignIn() {
        // A failed ASSERT in here leaves this helper, not the test that called it.
        auto call = store->SignIn(kEmail, dav ? kPassword : "");
        ASSERT_TRUE(Answered(*store, call));
        ASSERT_FALSE(call->IsFaulted()) << call->Error();
    }
};

} // namespace

TEST_P(CloudStoreTest, SignsInAndTellsTheSubscribersOnTheMainThread) {
    int told = 0;
    store->Subscribe([&] { ++told; });
    EXPECT_EQ(store->AsksPassword(), dav);
    // The text has no @, and the call must be faulted at once, before anything is pumped.
    auto refused = store->SignIn("no address", "x");
    EXPECT_TRUE(refused->IsFaulted());
    EXPECT_EQ(refused->Code(), CloudStore::kRefused);
    if (dav) {
        auto wrong = store->SignIn(kEmail, "not-the-password");
        ASSERT_TRUE(Answered(*store, wrong));
        EXPECT_EQ(wrong->Code(), CloudStore::kNotAuthenticated) << wrong->Error();
        EXPECT_FALSE(store->CurrentUser());
    }
    SignIn();
    ASSERT_TRUE(store->CurrentUser());
    EXPECT_EQ(store->CurrentUser()->email, kEmail);
    EXPECT_EQ(store->CurrentUser()->displayName, "wren");
    // The id does not depend on upper or lower case: this spelling must give the same one as
    // kEmail.
    EXPECT_EQ(store->CurrentUser()->uid, CloudStore::UserIdFor("Wren@FreeBrigades.kv"));
    // One notice so far, so neither the refused address nor the wrong password told the
    // subscribers anything.
    EXPECT_EQ(told, 1);
    store->SignOut();
    EXPECT_FALSE(store->CurrentUser());
    // The user is gone as soon as SignOut returns, while the notice to the subscribers waits for
    // this pump.
    platform::MainThreadQueue::Get().Pump();
    EXPECT_EQ(told, 2);
}

TEST_P(CloudStoreTest, AnObjectGoesUpWithItsMetadataBesideItAndComesBack) {
    SignIn();
    std::string path = std::string(kEmail) + "/" + store->CurrentUser()->uid + "/data.kv";
    std::string bytes(20000, 'x');
    size_t reported = 0;
    // The metadata is handed over with "user" first, but the file checked below has "email" first:
    // the keys come out sorted, one key=value line for each.
    auto up = store->Upload(path, bytes, {{"user", "wren"}, {"email", kEmail}},
                            [&](size_t sent, size_t) { reported = sent; });
    ASSERT_TRUE(Answered(*store, up));
    ASSERT_FALSE(up->IsFaulted()) << up->Error();
    // Runs whatever is still queued before the progress figure is checked, which must end at the
    // full 20000 bytes.
    platform::MainThreadQueue::Get().Pump();
    EXPECT_EQ(reported, bytes.size());
    EXPECT_EQ(Read(Stored(path)), bytes);
    EXPECT_EQ(Read(Stored(path + ".meta")), "email=wren@freebrigades.kv\nuser=wren\n");

    auto address = store->GetDownloadUrl(path);
    ASSERT_TRUE(Answered(*store, address));
    ASSERT_TRUE(address->Result()) << address->Error();
    auto body = store->Fetch(*address->Result());
    ASSERT_TRUE(Answered(*store, body));
    ASSERT_TRUE(body->Result()) << body->Error();
    EXPECT_EQ(*body->Result(), bytes);

    // Nothing was uploaded as key.kv, so asking for its address must already fail; the error does
    // not wait for a fetch.
    auto missing = store->GetDownloadUrl(std::string(kEmail) + "/" + store->CurrentUser()->uid + "/key.kv");
    ASSERT_TRUE(Answered(*store, missing));
    EXPECT_EQ(missing->Code(), CloudStore::kNoSuchObject) << missing->Error();
    // An address that is not the store's own is never fetched.
    auto foreign = store->Fetch(dav ? "http://127.0.0.1:9/elsewhere" : "file:///etc/passwd");
    ASSERT_TRUE(Answered(*store, foreign));
    EXPECT_EQ(foreign->Code(), CloudStore::kRefused);
}

// The names replace the bare parameter index in the test output, so a failure shows its backend.
INSTANTIATE_TEST_SUITE_P(Backends, CloudStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WebDav" : "Folder"; });

TEST(CloudDav, APasswordGoesOnlyOverHttpsOrToThisMachine) {
    // "127.0.0.1.example.org" begins like the loopback address but is an ordinary host name, so
    // the whole host has to be compared, not its beginning. The ftp case shows that a loopback
    // host is not enough without the right scheme.
    struct Case {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://dav.example.org/saves/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},
        {"http://[::1]:81/", true},
        {"http://dav.example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"not an address", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(platform::CloudDav::IsSafeForPassword(c.url), c.safe) << c.url;
    // The same rule seen through the store: a sign-in over plain http to another host ends as
    // refused.
    CloudStore store(std::make_unique<platform::CloudDav>("http://dav.example.org/"));
    auto call = store.SignIn(kEmail, kPassword);
    ASSERT_TRUE(Answered(store, call));
    EXPECT_EQ(call->Code(), CloudStore::kRefused);
}

TEST(CloudStore, ACallWithoutAnAnswerFailsAtItsTimeOut) {
    // A backend stuck in its call, as on a hung network folder.
    struct Stuck : platform::CloudBackend {
        bool AsksPassword() const override { return false; }
        platform::CloudReply SignIn(const std::string&, const std::string&) override { return {}; }
        platform::CloudReply Put(const std::string&, const std::string&,
                                 const std::function<void(size_t, size_t)>&) override {
            return {};
        }
        platform::CloudReply Locate(const std::string&) override {
            // Eight times the store's limit of 50 ms, so the call has long timed out when this
            // reply is ready.
            std::this_thread::sleep_for(400ms);
            return {0, {}, "late"};
        }
        platform::CloudReply Fetch(const std::string&) override { return {}; }
    };
    CloudStore store(std::make_unique<Stuck>(), 50ms);
    auto call = store.GetDownloadUrl("a/b/key.kv");
    ASSERT_TRUE(Answered(store, call));
    EXPECT_EQ(call->Code(), CloudStore::kTimedOut);
    // The late answer changes nothing.
    std::this_thread::sleep_for(500ms);
    // The backend has returned by now (400 ms against a wait of at least 500), so a store that
    // still took the reply would show "late" as the result here.
    platform::MainThreadQueue::Get().Pump();
    EXPECT_FALSE(call->Result());
}
