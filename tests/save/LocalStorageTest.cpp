// The save engine: file layout, the cipher as an outside tool sees it, damaged files, atomic writes.
#include "save/Fixture.h"

#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "net/TinyServer.h"
#include "platform/Crypto.h"
#include "platform/MainThreadQueue.h"
#include "common/StaticRoutineRunner.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/UserStatus.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <fstream>
#include <functional>
#include <sys/wait.h>

using namespace save;
using data::GlobalState;
namespace fs = std::filesystem;

namespace {
// Adds nothing to the fixture but a suite name. Settings and slots are not prepared, so each test
// creates the GlobalState members it uses.
class LocalStorageTest : public fixture::Install {};

// Two lowercase digits for each byte, with a leading zero: 10 becomes "0a". The third place in the
// buffer holds the terminator that snprintf writes.
std::string Hex(const std::vector<std::uint8_t>& b) {
    std::string s;
    char buf[3];
    for (auto c : b) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        s += buf;
    }
    return s;
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so where the
// difference matters the tests ask fs::exists as well.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// The low seven bits come first, and the top bit says that another byte follows. 100 fits in one
// byte, 0x64. For 200 the low bits are 72, or 0x48, which with the top bit set is 0xC8; the
// remaining 200 >> 7 = 1 gives 0x01.
TEST_F(LocalStorageTest, LengthPrefixUsesSevenBitGroups) {
    EXPECT_EQ(LocalStorage::EncodeFile(std::string(100, 'a')).substr(0, 1), "\x64");
    EXPECT_EQ(LocalStorage::EncodeFile(std::string(200, 'a')).substr(0, 2), "\xC8\x01");
    auto round = LocalStorage::DecodeFile(LocalStorage::EncodeFile(std::string(300, 'b')));
    ASSERT_TRUE(round);
    EXPECT_EQ(*round, std::string(300, 'b'));
    // Absurd or truncated prefixes read as damaged, never as a huge allocation.
    EXPECT_FALSE(LocalStorage::DecodeFile("\xFF\xFF\xFF\xFF\xFF\xFF"));
    // The prefix announces 200 bytes but only five follow.
    EXPECT_FALSE(LocalStorage::DecodeFile("\xC8\x01short"));
    EXPECT_FALSE(LocalStorage::DecodeFile(""));
}

// Padding is added even when the text fills its blocks: 32 bytes are two full blocks, so a third
// block of padding brings the ciphertext to 48 bytes. Base64 turns every 3 bytes into 4
// characters, hence 48 / 3 * 4 = 64.
TEST_F(LocalStorageTest, CipherTextSizeFollowsTheBlockRule) {
    auto b64 = LocalStorage::Encrypt(std::string(32, 'x'));
    ASSERT_TRUE(b64);
    EXPECT_EQ(b64->size(), 64u); // 48 bytes of ciphertext
    EXPECT_EQ(*LocalStorage::Decrypt(*b64), std::string(32, 'x'));
}

// Pins the file format from outside, so that a change made to Encrypt and Decrypt together, which
// a plain round trip would not notice, still fails here. It needs the openssl command on the path.
TEST_F(LocalStorageTest, OpensslReadsASaveFileAndASaveItMadeLoads) {
    GlobalState::settings = std::make_shared<Settings>();
    GlobalState::settings->SoundBgmVolume = 0.5f;
    Settings::SaveData();
    fs::path file = LocalStorage::FilePath(StorageType::Type::Settings, -1);
    // Takes off the length prefix, which openssl does not know, and leaves the bare base64 text.
    auto body = *LocalStorage::DecodeFile(ReadAll(file));
    // The cipher key is the SHA-256 digest of the key text: 32 bytes, the size AES-256 takes,
    // written as 64 hex digits.
    std::string key = Hex(platform::Crypto::Sha256("test-key"));
    std::string iv = Hex(*LocalStorage::ivByteString);
    std::ofstream(root / "body.b64") << body;
    // -K and -iv pass the raw key and vector, so openssl derives nothing from a password and
    // expects no salt header. -A makes it read the base64 as one unbroken line.
    std::string cmd = "openssl enc -d -aes-256-cbc -A -base64 -K " + key + " -iv " + iv + " -in " +
                      (root / "body.b64").string() + " -out " + (root / "plain.json").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ReadAll(root / "plain.json"), GlobalState::settings->ToJson());

    // The other way: a record encrypted by the outside tool loads.
    std::ofstream(root / "in.json")
        << R"({"SoundEffectVolume":0.25,"SoundBgmVolume":1,"SoundEffectMute":true,"SoundBGMMute":false,"Lang":0})";
    cmd = "openssl enc -aes-256-cbc -A -base64 -K " + key + " -iv " + iv + " -in " +
          (root / "in.json").string() + " -out " + (root / "out.b64").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string text = ReadAll(root / "out.b64");
    // The prefix counts every byte, so a trailing line end would become part of the stored text.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    ASSERT_TRUE(platform::Files::WriteAtomic(file, LocalStorage::EncodeFile(text)));
    auto loaded = Settings::Load();
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->SoundEffectVolume, 0.25f);
    EXPECT_TRUE(loaded->SoundEffectMute);
    EXPECT_EQ(loaded->Lang(), data::LangCodeEnumData::KR);
}

// Each damaged file must load as null and be moved, byte for byte, to the same name with
// ".unreadable" added, leaving the original path free.
TEST_F(LocalStorageTest, DamagedFilesReadAsAbsentAndAreSetAside) {
    GlobalState::settings = std::make_shared<Settings>();
    fs::path file = LocalStorage::FilePath(StorageType::Type::Settings, -1);
    // Rewrites an intact file from the current settings. It is needed again after the loop,
    // because the loads there have moved the file away.
    auto good = [&] {
        Settings::SaveData();
        return ReadAll(file);
    };
    std::string saved = good();
    // The cases fail at different layers. Half a file breaks the promise of its length prefix, the
    // garbled text passes the prefix but not the base64 step, and "not JSON" is properly
    // encrypted, so only the parser can refuse it.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", saved.substr(0, saved.size() / 2)},
        {"garbled base64", LocalStorage::EncodeFile("!!!not base64!!!")},
        {"absurd prefix", std::string("\xFF\xFF\xFF\xFF\x7F") + "abc"},
        {"not JSON", LocalStorage::EncodeFile(*LocalStorage::Encrypt("{not json"))},
        {"empty", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::Files::WriteAtomic(file, c.bytes));
        EXPECT_FALSE(Settings::Load());
        EXPECT_FALSE(fs::exists(file));
        fs::path aside = file;
        aside += ".unreadable";
        EXPECT_EQ(ReadAll(aside), c.bytes);
        // Removed so that the next case cannot be satisfied by this one's leftover.
        fs::remove(aside);
    }
    // A wrong key reads as damaged too.
    good();
    // The file itself is intact here; only the key differs from the one that wrote it.
    LocalStorage::keyContent = "another-key";
    EXPECT_FALSE(Settings::Load());
}

// Before the key set-up has finished a good file cannot be told from a damaged one: the load
// fails with an error and leaves the file where it is, so that it still reads once the key is ready.
TEST_F(LocalStorageTest, NothingReadsBeforeTheKeyIsReady) {
    GlobalState::settings = std::make_shared<Settings>();
    GlobalState::settings->SoundBgmVolume = 0.75f;
    Settings::SaveData();
    fs::path file = LocalStorage::FilePath(StorageType::Type::Settings, -1);
    const std::string saved = ReadAll(file);
    // Copied because the first case empties the static vector, and the copy has to be put back for
    // the check that follows.
    const auto iv = LocalStorage::ivByteString;
    struct Case {
        const char* name;
        std::function<void()> unready;
    } cases[] = {
        {"no vector yet", [] { LocalStorage::ivByteString.reset(); }},
        {"no key yet", [] { LocalStorage::keyContent.reset(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.unready();
        // The count is cleared before each load, so the 1 expected below belongs to this load
        // alone.
        engine::ResetErrorCount();
        EXPECT_FALSE(Settings::Load());
        EXPECT_EQ(engine::ErrorCount(), 1);
        // The bytes are unchanged and nothing was set aside, in contrast to what happens to a
        // damaged file.
        EXPECT_EQ(ReadAll(file), saved);
        EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));
        // Both values are restored whichever one the case cleared, so every case starts with a
        // working key.
        LocalStorage::ivByteString = iv;
        LocalStorage::keyContent = "test-key";
        auto loaded = Settings::Load();
        ASSERT_TRUE(loaded);
        EXPECT_FLOAT_EQ(loaded->SoundBgmVolume, 0.75f);
    }
    engine::ResetErrorCount();
}

TEST_F(LocalStorageTest, FailedWriteKeepsTheOldFile) {
    GlobalState::settings = std::make_shared<Settings>();
    Settings::SaveData();
    fs::path file = LocalStorage::FilePath(StorageType::Type::Settings, -1);
    std::string before = ReadAll(file);
    // A folder in the temporary file's place makes the write fail before any rename.
    fs::create_directories(file.string() + ".tmp");
    GlobalState::settings->SoundBgmVolume = 1;
    // Called directly for its result, which must report the failed write.
    EXPECT_FALSE(LocalStorage::SaveData(GlobalState::settings->ToJson(), StorageType::Type::Settings, -1));
    EXPECT_EQ(ReadAll(file), before);
}

// The child saves without pause while the parent kills it at a random moment. Whatever the moment,
// the file must still load, which holds only if a new record replaces the old one in a single
// step.
TEST_F(LocalStorageTest, KilledWriterLeavesOldOrNewRecord) {
    GlobalState::settings = std::make_shared<Settings>();
    // Puts a complete record in place before the first fork, so there is something to load even
    // when a child dies before finishing any save.
    Settings::SaveData();
    const unsigned seed = std::random_device()();
    std::mt19937 moments(seed);
    // Failures print the seed, which reproduces the sequence of delays, though not the exact
    // scheduling.
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 20; ++round) {
        pid_t pid = fork();
        if (pid == 0) {
            // The loop has no exit, so the child never returns into the test runner; only the
            // signal ends it.
            for (int i = 0;; ++i) {
                // Steps through 0 to 0.99, so successive records differ in content.
                GlobalState::settings->SoundBgmVolume = static_cast<float>(i % 100) / 100;
                Settings::SaveData();
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(300, 8000)(moments));
        kill(pid, SIGKILL);
        // Waits until the child is really gone. Without this the load below could race with its
        // last write, and dead processes would pile up over the rounds.
        waitpid(pid, nullptr, 0);
        EXPECT_TRUE(Settings::Load()) << "round " << round;
    }
}

TEST_F(LocalStorageTest, FirstVisitKeepsTheKeyWhileSavesSurvive) {
    // The stored key and the key in use must agree, since the record saved below has to be
    // readable with whichever one the preparation keeps.
    platform::Preferences::Set("k", "stored-key");
    platform::Preferences::Save();
    LocalStorage::keyContent = "stored-key";
    GlobalState::settings = std::make_shared<Settings>();
    Settings::SaveData(); // only UserStatus.kv is missing: a "first visit"
    LocalStorage::PrepareKeyAndIV(true);
    EXPECT_EQ(*LocalStorage::keyContent, "stored-key");
    // Goes further than comparing the key: the record must still decrypt after the preparation has
    // run.
    EXPECT_TRUE(Settings::Load());

    // With no save at all a first visit starts over with a new key.
    LocalStorage::ClearData();
    LocalStorage::PrepareKeyAndIV(true);
    EXPECT_NE(*LocalStorage::keyContent, "stored-key");
    EXPECT_EQ(LocalStorage::keyContent->size(), 44u);
    // The preferences hold the key, so only the owner may read or write the file. The mask keeps
    // just the ordinary permission bits.
    EXPECT_EQ(fs::status(platform::Files::DataRoot() / "preferences.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Ids run from 0 to 4. Of 1, 7 and -2 only the first is kept, and the lowest free id is then 0.
TEST_F(LocalStorageTest, SlotListIgnoresSummariesOutsideTheFiveSlots) {
    auto loaded = std::make_shared<SavedSlotInfoList>();
    loaded->list = std::vector<SavedSlotInfo>(3);
    (*loaded->list)[0].slotId = 1;
    (*loaded->list)[1].slotId = 7;
    (*loaded->list)[2].slotId = -2;
    SavedSlotInfoList list;
    list.SetData(loaded);
    ASSERT_EQ(list.list->size(), 1u);
    EXPECT_EQ(list.GetListEmptyId(), 0);
}

// Deleting a slot takes its summary and its folder and nothing else; an id the list does not
// hold deletes nothing, not even a folder of that number.
TEST_F(LocalStorageTest, RemovingASlotTakesOnlyThatSlot) {
    // The list knows slots 0 and 2, while folders are made for 0, 2 and 3. Slot 3 is therefore the
    // folder without a summary.
    GlobalState::savedSlotInfoList = std::make_shared<SavedSlotInfoList>(std::vector<SavedSlotInfo>(2));
    (*GlobalState::savedSlotInfoList->list)[0].slotId = 0;
    (*GlobalState::savedSlotInfoList->list)[1].slotId = 2;
    GlobalState::currentSaveSlotId = 0;
    SavedSlotInfoList::SaveData();
    for (int slot : {0, 2, 3})
        ASSERT_TRUE(LocalStorage::SaveData("{}", StorageType::Type::Stage, slot));
    // Any record of a slot leads to its folder, as the records of one slot lie side by side.
    auto folder = [](int slot) {
        return LocalStorage::FilePath(StorageType::Type::Stage, slot).parent_path();
    };

    EXPECT_FALSE(LocalStorage::RemoveSlotData(3));
    EXPECT_TRUE(fs::exists(folder(3)));
    EXPECT_EQ(GlobalState::savedSlotInfoList->Count(), 2u);

    EXPECT_TRUE(LocalStorage::RemoveSlotData(2));
    EXPECT_FALSE(fs::exists(folder(2)));
    EXPECT_TRUE(fs::exists(folder(0)));
    EXPECT_TRUE(fs::exists(folder(3)));
    // Read back from disk, to show that the removal also wrote the shortened list and did not only
    // change it in memory.
    auto saved = SavedSlotInfoList::Load();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->GetListData(0));
    EXPECT_FALSE(saved->GetListData(2));
    // A slot whose folder is already gone is still taken off the list.
    fs::remove_all(folder(0));
    EXPECT_TRUE(LocalStorage::RemoveSlotData(0));
    EXPECT_EQ(SavedSlotInfoList::Load()->Count(), 0u);
}

// The text reader takes a plain path from the disk and an address from the web; a failed
// request is logged and hands nothing on.
TEST_F(LocalStorageTest, FetchReadsFilesAndAddresses) {
    net::TinyServer ok(net::Response("200 OK", "", R"({"i":"from the web"})"));
    net::TinyServer missing(net::Response("404 Not Found", "", "gone"));
    std::string dead;
    {
        // The server lives only for this block, so the address kept in "dead" has nobody answering
        // by the time it is fetched.
        net::TinyServer gone(net::Response("200 OK", "", ""));
        dead = gone.Url("/c.json");
    }
    const fs::path local = root / "assets/StreamingAssets/c.json";
    // An empty text marks a request that has to fail.
    struct Case {
        std::string path;
        std::optional<std::string> text;
    } cases[] = {
        {local.string(), R"({"i":"AAECAwQFBgcICQoLDA0ODw=="})"},
        {ok.Url("/c.json"), R"({"i":"from the web"})"},
        {missing.Url("/c.json"), std::nullopt},
        {dead, std::nullopt},
        {(root / "nowhere.json").string(), std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::ResetErrorCount();
        std::optional<std::string> got;
        bool ended = false;
        // A coroutine lambda reaches its captures through the lambda object, so "fetch" has to
        // stay alive until the routine has ended; calling a temporary lambda here would leave it
        // with dangling references. The flag is set after the wait, which tells a failed fetch
        // from one that never finished.
        auto fetch = [&]() -> engine::Routine {
            co_await LocalStorage::Fetch(c.path, [&](const std::string& text) { got = text; });
            ended = true;
        };
        common::StaticRoutineRunner::Run(fetch());
        // A routine that hangs ends the test after ten seconds of real time.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            // Both calls are needed to move the routine forward: the queue delivers the web answer
            // and the frame resumes waiting routines.
            platform::MainThreadQueue::Get().Pump(); // where the web answer comes back
            engine::Engine::Get().Frame(1.0f / 60, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(ended);
        // Compares the optionals whole, so a failed request must leave "got" empty and not merely
        // set it to an empty text.
        EXPECT_EQ(got, c.text);
        EXPECT_EQ(engine::ErrorCount(), c.text ? 0 : 1);
    }
    engine::ResetErrorCount();
}
