// What the saves do when a file, its folder or the disk lets them down: the key survives, damaged
// files are set aside and never written over, and every failure is logged and told.
#include "save/Fixture.h"

#include "engine/core/Log.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "save/UserStatus.h"
#include "shell/slots/SlotRecords.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace save;
using data::GlobalState;
using Notice = LocalStorage::Notice;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class SaveFaultsTest : public fixture::Install {
protected:
    std::vector<Notice> notices;

    void SetUp() override {
        Install::SetUp();
        LocalStorage::onNotice = [this](Notice n) { notices.push_back(n); };
        LocalStorage::savingOff.reset();
        engine::ResetErrorCount();
    }
    void TearDown() override {
        LocalStorage::onNotice = {};
        LocalStorage::savingOff.reset();
        engine::ResetErrorCount();
        Install::TearDown();
    }
    bool Told(Notice n) const { return std::find(notices.begin(), notices.end(), n) != notices.end(); }
    fs::path Prefs() const { return platform::Files::DataRoot() / "preferences.json"; }

    // A first start: a new key, then the two account files written under it.
    std::string FirstStart() {
        LocalStorage::keyContent.reset();
        LocalStorage::PrepareKeyAndIV(true);
        GlobalState::settings = std::make_shared<Settings>();
        GlobalState::userStatus = std::make_shared<UserStatus>();
        Settings::SaveData();
        UserStatus::ForceSaveData();
        return *LocalStorage::keyContent;
    }
    // The next start, with whatever the preferences file now holds.
    void NextStart() {
        platform::Preferences::Reload();
        LocalStorage::keyContent.reset();
        LocalStorage::PrepareKeyAndIV(false);
    }
    // A veteran in slot 0: cleared stages and records on disk, listed.
    void Veteran() {
        GlobalState::currentSaveSlotId = 0;
        GlobalState::savedSlotInfoList = std::make_shared<SavedSlotInfoList>(std::vector<SavedSlotInfo>(1));
        GlobalState::savedSlot = std::make_shared<SavedSlot>();
        fixture::NewGame();
        auto& slot = *GlobalState::savedSlot;
        slot.Stage()->SetStageCleared(0, true, 1, 30, 3, {}, false);
        slot.Stage()->SetStageCleared(1, true, 1, 40, 2, {}, false);
        slot.Inventory()->wallet.SetGoldCnt(1234);
        GlobalState::isLoaded = false;
    }
};

} // namespace

// Damaged preferences are set aside, each under a name of its own, and the key comes back from
// its copy (or from the damaged file itself when the key in it is still whole).
TEST_F(SaveFaultsTest, DamagedPreferencesNeverCostTheKey) {
    const std::string key = FirstStart();
    const std::string good = ReadAll(Prefs());
    struct Case {
        const char* name;
        std::function<void()> damage;
        bool dropCopy;
    } cases[] = {
        {"not JSON", [&] { WriteAll(Prefs(), "not json"); }, false},
        {"empty", [&] { WriteAll(Prefs(), ""); }, false},
        {"a folder in its place", [&] { fs::remove(Prefs()), fs::create_directories(Prefs() / "x"); }, false},
        {"cut short, no copy", [&] { WriteAll(Prefs(), good.substr(0, good.size() - 2)); }, true},
    };
    std::vector<std::string> asides;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dropCopy) fs::remove(LocalStorage::KeyCopyPath());
        c.damage();
        std::string damaged = fs::is_regular_file(Prefs()) ? ReadAll(Prefs()) : "(folder)";
        notices.clear();
        NextStart();
        EXPECT_EQ(*LocalStorage::keyContent, key);
        EXPECT_TRUE(Settings::Load());
        EXPECT_TRUE(UserStatus::Load());
        EXPECT_TRUE(Told(Notice::SetAside));
        // The key is stored again in both places; the damaged file is kept as it was.
        EXPECT_EQ(nlohmann::json::parse(ReadAll(Prefs()))["k"], key);
        EXPECT_EQ(nlohmann::json::parse(ReadAll(LocalStorage::KeyCopyPath()))["k"], key);
        fs::path aside = platform::Preferences::SetAsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(fs::is_regular_file(aside) ? ReadAll(aside) : "(folder)", damaged);
        asides.push_back(aside.filename().string());
    }
    EXPECT_EQ(asides,
              (std::vector<std::string>{"preferences.json.unreadable", "preferences.json.unreadable-2",
                                        "preferences.json.unreadable-3", "preferences.json.unreadable-4"}));
    EXPECT_GT(engine::ErrorCount(), 0);
}

// A key that neither the preferences nor the copy can hold is never written under.
TEST_F(SaveFaultsTest, AKeyThatCannotBeStoredStopsSaving) {
    fs::create_directories(Prefs().string() + ".tmp");
    fs::create_directories(LocalStorage::KeyCopyPath().string() + ".tmp");
    FirstStart();
    EXPECT_TRUE(LocalStorage::savingOff);
    EXPECT_TRUE(Told(Notice::KeyNotStored));
    EXPECT_FALSE(fs::exists(LocalStorage::FilePath(StorageType::Type::Settings, -1)));
    EXPECT_FALSE(fs::exists(LocalStorage::FilePath(StorageType::Type::UserStatus, -1)));
    EXPECT_GT(engine::ErrorCount(), 0);

    // One place is enough: with the copy written, the run saves.
    fs::remove(LocalStorage::KeyCopyPath().string() + ".tmp");
    fs::remove_all(platform::Files::DataRoot() / "Kestrava");
    FirstStart();
    EXPECT_FALSE(LocalStorage::savingOff);
    NextStart();
    EXPECT_TRUE(Settings::Load());
}

// A damaged slot list leaves no slot with records to be offered as a new game, and a new game
// in a folder that still holds records moves them aside first.
TEST_F(SaveFaultsTest, SlotsComeBackFromTheirRecordsAndANewGameKeepsWhatWasThere) {
    FirstStart();
    Veteran();
    const fs::path stage = LocalStorage::FilePath(StorageType::Type::Stage, 0);
    const std::string stageBytes = ReadAll(stage);
    WriteAll(LocalStorage::FilePath(StorageType::Type::SavedSlotInfoList, -1), "");

    auto list = SavedSlotInfoList::LoadOrRebuild();
    ASSERT_EQ(list->Count(), 1u);
    const auto& rebuilt = (*list->list)[0];
    EXPECT_EQ(rebuilt.slotId, 0);
    EXPECT_EQ(rebuilt.chapter, 2); // the last cleared stage
    EXPECT_EQ(rebuilt.stage, 1);
    EXPECT_EQ(rebuilt.GetCurrentPhase(), data::PhaseTypeEnumData::None);
    // The rebuilt list is written at once: read back, it holds the slot without rebuilding.
    EXPECT_TRUE(SavedSlotInfoList::Load()->GetListData(0));

    GlobalState::savedSlotInfoList = std::make_shared<SavedSlotInfoList>(std::vector<SavedSlotInfo>());
    ASSERT_TRUE(shell::PutNewSlotInPlay(0));
    fs::path kept = fs::path(LocalStorage::GetStoragePath()) / "set-aside/slot0/Stage.kv";
    EXPECT_EQ(ReadAll(kept), stageBytes);
    EXPECT_TRUE(Told(Notice::SetAside));
    EXPECT_EQ(GlobalState::savedSlot->Stage()->GetClearedBattleStageCnt(), 0);
}

// A record of the wrong shape is as damaged as one that does not decrypt: set aside, never read
// as defaults. Null containers still read, as they always did.
TEST_F(SaveFaultsTest, RecordsOfTheWrongShapeAreSetAside) {
    using Type = StorageType::Type;
    std::map<Type, std::function<bool(int)>> load = {
        {Type::Inventory, [](int s) { return Inventory::Load(s) != nullptr; }},
        {Type::Stage, [](int s) { return Stage::Load(s) != nullptr; }},
        {Type::Commander, [](int s) { return Commander::Load(s) != nullptr; }},
        {Type::AllyMinion, [](int s) { return AllyMinion::Load(s) != nullptr; }},
        {Type::SavedSlotInfoList, [](int) { return SavedSlotInfoList::Load() != nullptr; }},
    };
    struct Case {
        Type type;
        const char* json;
        bool reads;
    } cases[] = {
        {Type::Inventory, R"({"items":7})", false},
        {Type::Inventory, R"({"wallet":"gold"})", false},
        {Type::Inventory, "null", false},
        {Type::Inventory, R"({"observable_items.suppliesItemList":{"a":1}})", false},
        {Type::Stage, R"({"observable_stageClearStatus":7})", false},
        {Type::Commander, R"({"observable_skillInfo":[1,2]})", false},
        {Type::AllyMinion, R"({"statDic":"x"})", false},
        {Type::SavedSlotInfoList, R"({"list":7})", false},
        {Type::Commander, R"({"observable_tacticsInfo":null,"observable_skillInfo":null})", true},
        {Type::Inventory, R"({"items":null,"wallet":{}})", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        int slot = c.type == Type::SavedSlotInfoList ? -1 : 0;
        fs::path file = LocalStorage::FilePath(c.type, slot);
        ASSERT_TRUE(LocalStorage::SaveText(c.json, c.type, slot));
        engine::ResetErrorCount();
        EXPECT_EQ(load[c.type](slot), c.reads);
        EXPECT_EQ(fs::exists(file), c.reads);
        EXPECT_EQ(engine::ErrorCount(), c.reads ? 0 : 1);
        fs::remove_all(LocalStorage::GetStoragePath());
    }
}

// A folder where a record's file should be is set aside and logged, and the record is written
// again in its place.
TEST_F(SaveFaultsTest, AFolderInARecordsPlaceIsSetAside) {
    FirstStart();
    Veteran();
    using Type = StorageType::Type;
    for (auto [type, slot] : {std::pair{Type::Settings, -1},
                              {Type::UserStatus, -1},
                              {Type::SavedSlotInfoList, -1},
                              {Type::Stage, 0}}) {
        SCOPED_TRACE(StorageType::Name(type));
        fs::path file = LocalStorage::FilePath(type, slot);
        fs::remove(file);
        fs::create_directories(file / "inside");
        engine::ResetErrorCount();
        notices.clear();
        EXPECT_FALSE(LocalStorage::LoadData(type, slot));
        EXPECT_EQ(engine::ErrorCount(), 1);
        EXPECT_TRUE(Told(Notice::SetAside));
        EXPECT_TRUE(fs::is_directory(file.string() + ".unreadable/inside"));
        EXPECT_TRUE(LocalStorage::SaveText("{}", type, slot));
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}

// A write that fails says so in the log and to the player, naming a read-only folder as such.
TEST_F(SaveFaultsTest, FailedWritesAreLoggedAndTold) {
    FirstStart();
    fs::path file = LocalStorage::FilePath(StorageType::Type::Settings, -1);
    const std::string before = ReadAll(file);
    fs::create_directories(file.string() + ".tmp");
    GlobalState::settings->SoundBgmVolume = 0.5f;
    engine::ResetErrorCount();
    Settings::SaveData();
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(engine::ErrorCount(), 1);
    EXPECT_TRUE(Told(Notice::SaveFailed));
}

namespace {

// Runs `body` in a child process with mounts of its own, so that a read-only or a full folder
// can be made without touching anyone else's; the child's exit code is the answer. -1 when this
// system gives no such mounts (no rights to them).
int WithOwnMounts(const std::function<bool()>& prepare, const std::function<bool()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || !prepare())
            _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return code == 2 ? -1 : code;
}

} // namespace

// A folder that refuses writes and a full disk are named as such to the player.
TEST_F(SaveFaultsTest, AReadOnlyFolderAndAFullDiskAreNamed) {
    FirstStart();
    const fs::path folder = LocalStorage::GetStoragePath();
    const fs::path file = LocalStorage::FilePath(StorageType::Type::Settings, -1);
    const std::string before = ReadAll(file);
    auto saveIsRefusedAs = [&](Notice expected) {
        notices.clear();
        GlobalState::settings->SoundBgmVolume = 0.25f;
        Settings::SaveData();
        return ReadAll(file) == before && Told(expected);
    };
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        bool named = saveIsRefusedAs(Notice::FolderReadOnly);
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_TRUE(named);
        GTEST_SKIP() << "a full disk needs a mount of its own, which only root may make";
    }
    int readOnly = WithOwnMounts(
        [&] {
            return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        },
        [&] { return saveIsRefusedAs(Notice::FolderReadOnly); });
    if (readOnly == -1) GTEST_SKIP() << "no mounts of our own here";
    EXPECT_EQ(readOnly, 0);
    // A small disk holding the saves, filled up to the last byte.
    int full = WithOwnMounts(
        [&] {
            fs::path copy = root / "copy";
            fs::copy(folder, copy, fs::copy_options::recursive);
            if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
            fs::copy(copy, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            std::ofstream fill(folder / "filler", std::ios::binary);
            std::string block(4096, 'x');
            for (int i = 0; i < 64 && fill; ++i)
                fill.write(block.data(), static_cast<std::streamsize>(block.size())), fill.flush();
            return true;
        },
        [&] { return saveIsRefusedAs(Notice::DiskFull); });
    EXPECT_EQ(full, 0);
}
