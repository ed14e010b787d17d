// What a failed cloud restore leaves behind, played by the driver against a WebDAV server (nginx
// on loopback): one message, this machine's saves and key exactly as they were, and progress
// made afterwards still saved.
#include "net/DavServer.h"
#include "platform/CloudStore.h"
#include "platform/Crypto.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kEmail = "wren@freebrigades.kv";
constexpr const char* kPassword = "coal-bucket-42";

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the saves, by its path below the data folder, with the stored key.
std::map<std::string, std::string> Snapshot(const fs::path& userDir) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(userDir / "Kestrava"))
        if (e.is_regular_file()) files[fs::relative(e.path(), userDir).string()] = Read(e.path());
    files["key"] = nlohmann::json::parse(Read(userDir / "preferences.json")).value("k", "");
    return files;
}

// The names of the files that differ between two snapshots, or are in one only.
std::string Differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b) {
    std::string names;
    for (auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) names += name + " ";
    for (auto& [name, bytes] : b)
        if (!a.count(name)) names += name + " ";
    return names;
}

// The steps of the scripts.
const std::string kToSlot =
    "until shown startBtn/on\ntap startBtn/on\nuntil scene SaveSlot\nnetwork off\nwait 1\n"
    "tap Slot1/Box/btnGameLoad/btnContinue\nuntil scene Lobby\nwait 1\n";
const std::string kToTab =
    "tap btn04\ntap btn04\nuntil scene SettingAchieve\nnetwork on\nwait 1\ntap tabBtn4\n";
std::string SignIn(const std::string& password) {
    return "tap btnSignIn\nuntil shown loginPopup\ntap password/TextBox\ntype " + password +
           "\ntap loginPopup/frame/body/buttons/btnOK\n";
}
const std::string kRestore = "until shown accountLoggedIn\ntap btnDataLoad\nuntil shown settingPopup\n"
                             "tap settingPopup/frame/body/buttons/btnOK\n";

enum class Fault { WrongPassword, NoBackup, ServerGone, Garbage, OtherKey, SlotOutside, WriteError, Killed };

struct Case {
    const char* name;
    Fault fault;
    const char* message; // the one message the player sees
    const char* language = "en";
};

// Machines that share one cloud account on a WebDAV server.
struct CloudMachines : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("kv-restore-" + std::to_string(::getpid()));
    fs::path user = dir / "machine";
    std::unique_ptr<net::DavServer> server;

    void SetUp() override {
        if (!net::DavServer::Available()) GTEST_SKIP() << "nginx is not installed";
        fs::remove_all(dir);
        StartServer("");
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(dir);
    }
    void StartServer(const std::string& directives) {
        server.reset();
        server = std::make_unique<net::DavServer>(dir / "dav", kEmail, kPassword, directives);
        ASSERT_TRUE(server->Running());
        fs::create_directories(user);
        std::ofstream(user / "services.json") << nlohmann::json{{"cloudUrl", server->Url()}}.dump();
    }
    std::string Command(const std::string& script, const std::string& extra) {
        std::ofstream(dir / "script") << script;
        return std::string(KV_DRIVE) + " --assets " + std::getenv("KV_ASSETS") + " --user-dir " +
               user.string() + " " + extra + " run " + (dir / "script").string() + " > " +
               (dir / "out").string() + " 2>&1";
    }
    int Play(const std::string& script, const std::string& extra = "--real-time") {
        int status = std::system(Command(script, extra).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Object(const std::string& name) const {
        return server->Root() / kEmail / platform::CloudStore::UserIdFor(kEmail) / name;
    }
    // A bundle as a backup would hold it, encrypted under this machine's key.
    std::string Encrypted(const std::string& text) const {
        auto key = nlohmann::json::parse(Read(user / "preferences.json")).value("k", "");
        auto iv =
            nlohmann::json::parse(Read(fs::path(std::getenv("KV_ASSETS")) / "StreamingAssets/c.json"))["i"];
        auto cipher = platform::Crypto::AesCbcEncrypt(
            platform::Crypto::Sha256(key), *platform::Crypto::Base64Decode(iv.get<std::string>()), text);
        return platform::Crypto::Base64Encode(*cipher);
    }
};

struct CloudRestoreTest : CloudMachines, ::testing::WithParamInterface<Case> {};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

} // namespace

TEST_P(CloudRestoreTest, LeavesOneMessageTheSavesAndKeyAsTheyWereAndLaterProgressIsSaved) {
    const Case& c = GetParam();
    // A machine with a slot that has gold, backed up, then played on.
    std::string backup = c.fault == Fault::NoBackup ? "" : "tap btnDataSave\nuntil hidden waitPopup\n";
    ASSERT_EQ(Play("network off\ngiven veteran\nwait 1\ngive gold 1111\n" + kToTab +
                       "tap btnSignIn\ntap email/TextBox\n"
                       "type " +
                       kEmail + "\ntap password/TextBox\ntype " + kPassword +
                       "\ntap loginPopup/frame/body/buttons/btnOK\nuntil shown accountLoggedIn\n" + backup +
                       "network off\ntap btnClose\nuntil scene Lobby\nwait 1\ngive gold 2222\nlanguage " +
                       c.language + "\nwait 1\n",
                   ""),
              0)
        << Read(dir / "out");
    auto before = Snapshot(user);

    switch (c.fault) {
    case Fault::Garbage:
        std::ofstream(Object("data.kv")) << "this is not a backup at all";
        break;
    case Fault::OtherKey:
        std::ofstream(Object("key.kv")) << R"({"k": "b3RoZXIgbWFjaGluZSdzIGtleSwgbm90IHRoaXMgb25lIQ=="})";
        break;
    case Fault::SlotOutside:
        std::ofstream(Object("data.kv")) << Encrypted(R"({"slots": {"../x": {"Stage": "abc"}}})");
        break;
    case Fault::WriteError:
        // A folder where the restore must write a file.
        fs::create_directories(user / "Kestrava/incoming/UserStatus.kv.tmp");
        before = Snapshot(user);
        break;
    case Fault::ServerGone:
    case Fault::Killed:
        StartServer("limit_rate 3k;"); // the data object takes seconds to come down
        break;
    default:
        break;
    }

    std::string attempt =
        kToSlot + kToTab + SignIn(c.fault == Fault::WrongPassword ? "not-the-password" : kPassword);
    if (c.fault != Fault::WrongPassword) attempt += kRestore;
    // A slow download shows the wait for a while.
    const char* shots = std::getenv("KV_SHOTS");
    if (shots && (c.fault == Fault::ServerGone || c.fault == Fault::Killed))
        attempt += "wait 0.6\nshot " + std::string(shots) + "/cloud_wait_" + c.language + ".png\n";

    // The message, then more progress in the same run: it must reach the files.
    attempt += std::string("until shown Modal_Toast/base/txt\nwait 0.2\nexpect text Modal_Toast/base/txt ") +
               c.message + "\nnetwork off\ntap btnClose\nuntil scene Lobby\nwait 1\ngive gold 3333\nwait 1\n";
    if (c.fault == Fault::ServerGone || c.fault == Fault::Killed) {
        // The test steps in while the data object is on its way down.
        pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", ("exec " + Command(attempt, "--real-time")).c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::string downloading = "[success] --- " + std::string(kEmail) + "/" +
                                  platform::CloudStore::UserIdFor(kEmail) + "/data.kv";
        bool seen = false;
        for (int i = 0; i < 600 && !seen; ++i) {
            std::this_thread::sleep_for(50ms);
            seen = Read(user / "kestrava.log").find(downloading) != std::string::npos;
        }
        std::this_thread::sleep_for(1500ms);
        int status = 0;
        if (c.fault == Fault::Killed) {
            ::kill(pid, SIGKILL); // as when the phone ends the game
            ::waitpid(pid, &status, 0);
        } else {
            server->Stop();
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / "out");
        }
        ASSERT_TRUE(seen) << Read(dir / "out");
    } else {
        ASSERT_EQ(Play(attempt, ""), 0) << Read(dir / "out");
    }
    if (c.fault == Fault::WriteError) fs::remove_all(user / "Kestrava/incoming");
    auto after = Snapshot(user);
    // Only what playing on rewrites may differ: the slot's inventory (its gold), and the slot list,
    // which stamps every change with its time. The next start reads both back below.
    const std::string gold = "Kestrava/slots/0/Inventory.kv";
    if (c.fault != Fault::Killed) EXPECT_NE(after[gold], before[gold]);
    for (auto* files : {&before, &after})
        for (auto* name : {"Kestrava/slots/0/Inventory.kv", "Kestrava/SavedSlotInfoList.kv"})
            files->erase(name);
    EXPECT_EQ(Differences(before, after), "");

    // The password went to the server and nowhere else: not into the log, the saves or the preferences.
    for (auto& e : fs::recursive_directory_iterator(user))
        if (e.is_regular_file()) EXPECT_EQ(Read(e.path()).find(kPassword), std::string::npos) << e.path();

    // The next start plays on from there, and keeps what it earns.
    std::string shop = "tap btn05\ntap btn05\nuntil scene Shop\nwait 1\nexpect text wallet/Gold/Cnt ";
    std::string next = "network off\n" + kToSlot + shop + (c.fault == Fault::Killed ? "2,222" : "3,333") +
                       "\ngive gold 4444\nwait 1\nrestart\nnetwork off\n" + kToSlot + shop + "4,444\n";
    ASSERT_EQ(Play(next, ""), 0) << Read(dir / "out");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CloudRestoreTest,
    ::testing::Values(
        Case{"WrongPassword", Fault::WrongPassword, "The server did not accept that e-mail and password."},
        Case{"NoBackup", Fault::NoBackup, "The cloud transfer failed. Nothing on this machine was changed."},
        Case{"ServerGone", Fault::ServerGone,
             "클라우드 전송에 실패했습니다. 이 기기의 데이터는 그대로입니다.", "kr"},
        Case{"Garbage", Fault::Garbage,
             "The cloud copy cannot be read. Nothing on this machine was changed."},
        Case{"OtherKey", Fault::OtherKey,
             "The cloud copy cannot be read. Nothing on this machine was changed."},
        Case{"SlotOutside", Fault::SlotOutside,
             "The cloud copy cannot be read. Nothing on this machine was changed."},
        Case{"WriteError", Fault::WriteError,
             "The cloud transfer failed. Nothing on this machine was changed."},
        Case{"Killed", Fault::Killed, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudMachines, ABackupWhoseDataCannotFollowItsKeyLeavesTheEarlierBackupWhole) {
    std::string signIn = "tap btnSignIn\ntap email/TextBox\ntype " + std::string(kEmail) +
                         "\ntap password/TextBox\ntype " + kPassword +
                         "\ntap loginPopup/frame/body/buttons/btnOK\nuntil shown accountLoggedIn\n";
    ASSERT_EQ(Play("network off\ngiven veteran\nwait 1\ngive gold 1111\n" + kToTab + signIn +
                       "tap btnDataSave\nuntil hidden waitPopup\n",
                   ""),
              0)
        << Read(dir / "out");
    std::string firstKey = Read(Object("key.kv"));
    // Another machine, with a key of its own, backs up to a server that takes only small uploads:
    // its key goes up, its data does not.
    user = dir / "second";
    StartServer("client_max_body_size 1k;");
    ASSERT_EQ(
        Play("network off\ngiven recruit\nwait 1\n" + kToTab + signIn +
                 "tap btnDataSave\nuntil shown Modal_Toast/base/txt\nwait 0.2\n"
                 "expect text Modal_Toast/base/txt The cloud transfer failed. Nothing on this machine was "
                 "changed.\nexpect hidden waitPopup\n",
             ""),
        0)
        << Read(dir / "out");
    EXPECT_EQ(Read(Object("key.kv")), firstKey);
    // A third machine still gets the first backup.
    user = dir / "third";
    StartServer("");
    ASSERT_EQ(Play("network off\ngiven recruit\nwait 1\n" + kToTab + signIn + kRestore +
                       "until scene SaveSlot\nnetwork off\nwait 1\n"
                       "tap Slot1/Box/btnGameLoad/btnContinue\nuntil scene Lobby\nwait 1\n"
                       "tap btn05\ntap btn05\nuntil scene Shop\nwait 1\nexpect text wallet/Gold/Cnt 1,111\n",
                   ""),
              0)
        << Read(dir / "out");
}

TEST_F(CloudMachines, ARestoreKilledInTheMiddleOfItsSwapIsUndoneAtTheNextStart) {
    ASSERT_EQ(Play("network off\ngiven veteran\nwait 1\ngive gold 1111\nwait 1\n", ""), 0)
        << Read(dir / "out");
    auto before = Snapshot(user);
    // What a kill leaves once the old saves are in the archive and the backup's files and key
    // have begun to take their place.
    fs::path saves = user / "Kestrava";
    fs::create_directories(saves / "archive");
    for (auto& e : fs::directory_iterator(saves))
        if (e.is_regular_file() && e.path().extension() == ".kv")
            fs::rename(e.path(), saves / "archive" / e.path().filename());
    fs::rename(saves / "slots", saves / "archive/slots");
    std::ofstream(saves / "UserStatus.kv") << "written under the backup's key";
    auto prefs = nlohmann::json::parse(Read(user / "preferences.json"));
    prefs["kr"] = prefs["k"];
    prefs["ka"] = "1";
    prefs["k"] = "dGhlIGJhY2t1cCdzIGtleSwgbm90IHRoaXMgbWFjaGluZSdzIQ==";
    std::ofstream(user / "preferences.json") << prefs.dump();

    ASSERT_EQ(Play("network off\n" + kToSlot +
                       "tap btn05\ntap btn05\nuntil scene Shop\nwait 1\nexpect text wallet/Gold/Cnt 1,111\n",
                   ""),
              0)
        << Read(dir / "out");
    auto after = Snapshot(user);
    for (auto* files : {&before, &after})
        files->erase("Kestrava/SavedSlotInfoList.kv"); // stamped with the time of each visit
    EXPECT_EQ(Differences(before, after), "");
    EXPECT_FALSE(nlohmann::json::parse(Read(user / "preferences.json")).contains("kr"));
}
