// A restore killed at any point of its swap: the next start must find the old saves under the
// old key, or, once the swap is done, the new saves under the new key.
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "shell/cloud/CloudArchive.h"
#include "save/LocalStorage.h"
#include "shell/cloud/RestoreSwap.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::Preferences;
using shell::RestoreSwap;

namespace {

using Saves = std::map<std::string, std::string>;

const Saves kOld = {{"Settings.kv", "old settings"},
                    {"UserStatus.kv", "old user"},
                    {"slots/0/Stage.kv", "old stage 0"},
                    {"slots/0/RewardDaily.kv", "old daily 0"},
                    {"slots/2/Inventory.kv", "old inventory 2"}};
const Saves kNew = {{"Settings.kv", "new settings"},
                    {"UserStatus.kv", "new user"},
                    {"slots/0/Stage.kv", "new stage 0"},
                    {"slots/3/Stage.kv", "new stage 3"}};

struct RestoreSwapTest : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("kv-swap-" + std::to_string(::getpid()));
    fs::path root = data / "Kestrava";

    void SetUp() override {
        fs::remove_all(data);
        platform::Files::SetDataRoot(data);
        Preferences::Reload();
        Put(root, kOld);
        Put(root / "archive", {{"Settings.kv", "from a restore long ago"}});
        Preferences::Set("k", "old key");
        Preferences::Save();
    }
    void TearDown() override { fs::remove_all(data); }

    static void Put(const fs::path& folder, const Saves& saves) {
        for (auto& [name, text] : saves) {
            fs::create_directories((folder / name).parent_path());
            std::ofstream(folder / name) << text;
        }
    }
    // What the game would read: the record files of the root and its slot folders, and the key.
    Saves Live() const {
        Saves saves;
        for (auto& e : fs::recursive_directory_iterator(root)) {
            auto rel = fs::relative(e.path(), root);
            if (!e.is_regular_file() || !shell::CloudArchive::IsRecordFile(e.path())) continue;
            if (rel.begin()->string() != "slots" && rel.has_parent_path()) continue;
            std::ifstream in(e.path());
            saves[rel.string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return saves;
    }
    static std::string Key() { return Preferences::Get("k").value_or(""); }
};

// Moves one record file by hand, as a kill between two of a step's moves would leave it.
void MoveOne(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::rename(from, to);
}

} // namespace

TEST_F(RestoreSwapTest, AKillAnywhereBeforeTheEndLeavesTheOldSavesAndKey) {
    // A name with "half" is a kill inside a step: it is only the state left, never gone through.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"staging",
         [&] {
             RestoreSwap::PrepareStaging(root);
             Put(root / RestoreSwap::kStagingDirName, {{"Settings.kv", "new settings"}});
         }},
        {"staged", [&] { Put(root / RestoreSwap::kStagingDirName, kNew); }},
        {"begun", [&] { RestoreSwap::Begin("old key"); }},
        {"half archived", [&] { MoveOne(root / "slots/0/Stage.kv", root / "archive/slots/0/Stage.kv"); }},
        {"archived", [&] { RestoreSwap::ArchiveLive(root); }},
        {"half moved in",
         [&] { MoveOne(root / RestoreSwap::kStagingDirName / "UserStatus.kv", root / "UserStatus.kv"); }},
        {"moved in", [&] { RestoreSwap::MoveInStaged(root); }},
        {"key installed", [&] { RestoreSwap::InstallKey("new key"); }},
    };
    for (size_t killedAfter = 0; killedAfter < steps.size(); ++killedAfter) {
        SCOPED_TRACE(steps[killedAfter].first);
        TearDown();
        SetUp();
        for (size_t i = 0; i <= killedAfter; ++i)
            if (i == killedAfter || steps[i].first.find("half") == std::string::npos) steps[i].second();
        Preferences::Reload(); // the next start reads only what reached the files
        RestoreSwap::Undo(root);
        EXPECT_EQ(Live(), kOld);
        EXPECT_EQ(Key(), "old key");
        EXPECT_FALSE(fs::exists(root / RestoreSwap::kStagingDirName / "Settings.kv"));
        // Nothing of the swap is left to undo a second time.
        Preferences::Reload();
        EXPECT_FALSE(RestoreSwap::Undo(root));
        EXPECT_EQ(Live(), kOld);
    }
}

TEST_F(RestoreSwapTest, AFinishedSwapStaysWithTheOldSavesInTheArchive) {
    RestoreSwap::PrepareStaging(root);
    Put(root / RestoreSwap::kStagingDirName, kNew);
    RestoreSwap::Begin("old key");
    RestoreSwap::ArchiveLive(root);
    RestoreSwap::MoveInStaged(root);
    RestoreSwap::InstallKey("new key");
    RestoreSwap::Finish();
    Preferences::Reload();
    EXPECT_FALSE(RestoreSwap::Undo(root));
    EXPECT_EQ(Live(), kNew);
    EXPECT_EQ(Key(), "new key");
    std::ifstream archived(root / "archive/slots/2/Inventory.kv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(archived), {}), "old inventory 2");
    // The key's copy follows the restored key.
    std::ifstream copy(save::LocalStorage::KeyCopyPath());
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(copy), {}).find("new key"), std::string::npos);
}
