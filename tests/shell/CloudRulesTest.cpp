// The cloud backup's rules that need no scene: what a bundle may name, where an account's objects
// and a manual download may go, and how metadata lines are read.
#include "shell/cloud/CloudArchive.h"
#include "shell/cloud/CloudBackupRules.h"
#include "shell/cloud/GameDataFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using shell::GameDataFile;
using shell::ManualTarget;
using shell::ParseMetadataLines;
using shell::StorageReference;

TEST(GameDataFile, OnlySlotNumbersZeroToFourNameASlot) {
    // Each text is pasted in as raw JSON, so a case can spoil a key or the type of a value. "00",
    // " 1" and "-1" would all pass a lenient integer conversion: a slot's key must be spelled
    // exactly, not merely come out in range. An empty slot object is fine, but a slot that is no
    // object, or a record in it that is no string, fails the whole bundle.
    struct Case {
        const char* slots;
        bool read;
    } cases[] = {
        {R"({"0": {"Stage": "s"}, "4": {}})", true},
        {R"({"../x": {"Stage": "s"}})", false},
        {R"({"5": {}})", false},
        {R"({"00": {}})", false},
        {R"({"-1": {}})", false},
        {R"({" 1": {}})", false},
        {R"({"1/..": {}})", false},
        {R"({"": {}})", false},
        {R"({"2": "not an object"})", false},
        {R"({"2": {"Stage": 7}})", false},
    };
    for (auto& c : cases) {
        std::string why;
        auto file = GameDataFile::Parse(std::string(R"({"Settings": "t", "slots": )") + c.slots + "}", &why);
        EXPECT_EQ(file.has_value(), c.read) << c.slots << ": " << why;
    }
    // An unknown name such as "Extra" is passed over whatever its type, while the last check below
    // shows that a known one, "Settings", fails the bundle when it holds a number.
    auto file = GameDataFile::Parse(
        R"({"Settings": "t", "Extra": 1, "slots": {"3": {"Stage": "s", "RewardDaily": "d"}}})");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Settings, "t");
    // A record the bundle does not hold stays unset.
    EXPECT_FALSE(file->UserStatus);
    // The slot is counted before it is indexed, since indexing a standard map would itself create
    // slot 3.
    ASSERT_EQ(file->slots.count(3), 1u);
    EXPECT_EQ(file->slots[3].Stage, "s");
    EXPECT_FALSE(GameDataFile::Parse("not json"));
    EXPECT_FALSE(GameDataFile::Parse(R"({"Settings": 3})"));
}

TEST(CloudBackupRules, AnAccountNamesItsFoldersOnlyWithPlainNames) {
    EXPECT_EQ(StorageReference("wren@freebrigades.kv", "1a2b", "key.kv"), "wren@freebrigades.kv/1a2b/key.kv");
    // Each pair spoils one of the two folder names and leaves the other good: empty, a dot name,
    // or holding a slash of either kind.
    for (auto [email, uid] : {std::pair{"", "1a2b"},
                              {"wren@x", ""},
                              {".", "1a2b"},
                              {"..", "1a2b"},
                              {"wren@x", ".."},
                              {"a/b@x", "1a2b"},
                              {"wren@x", "1a\\2b"}})
        EXPECT_FALSE(StorageReference(email, uid, "key.kv")) << email << " " << uid;
}

TEST(CloudBackupRules, AManualDownloadStaysInsideTheSaves) {
    fs::path root = "/data/Kestrava";
    // The e-mail and user id folders are taken off the address and the rest is laid under the
    // root, so slots/0/Stage.kv keeps its subfolders.
    EXPECT_EQ(ManualTarget("1a2b", "wren@x/1a2b/slots/0/Stage.kv", root),
              fs::path("/data/Kestrava/slots/0/Stage.kv"));
    EXPECT_EQ(ManualTarget("1a2b", "wren@x/1a2b/UserStatus.kv", root),
              fs::path("/data/Kestrava/UserStatus.kv"));
    // What follows the user id decides: "slots/../../x" comes out as "../x", and "/etc/passwd" is
    // absolute, which a plain path join would put in place of the root. An empty rest or "." names
    // the root itself and no file. The last two lack this user's folder.
    for (auto* address : {"wren@x/1a2b/../x", "wren@x/1a2b/slots/../../x", "wren@x/1a2b//etc/passwd",
                          "wren@x/1a2b/", "wren@x/1a2b/.", "wren@x/other/UserStatus.kv", "UserStatus.kv"})
        EXPECT_FALSE(ManualTarget("1a2b", address, root)) << address;
    // Here the id and the address agree on "..", so a match between them is not enough.
    EXPECT_FALSE(ManualTarget("..", "wren@x/../UserStatus.kv", root));
}

TEST(CloudBackupRules, MetadataLinesThatDoNotSplitInTwoAreSkipped) {
    // The first line splits into three at its second equals sign and is dropped whole, value and
    // all; the blank line and "noequals" give one part. Only the e-mail is left.
    auto metadata = ParseMetadataLines("user=Wren=the Brave\n\nemail=wren@x\nnoequals\n");
    EXPECT_EQ(metadata, (std::map<std::string, std::string>{{"email", "wren@x"}}));
}

TEST(CloudArchive, RecordFilesGoToTheArchiveAndComeBackWhole) {
    fs::path root = fs::temp_directory_path() / ("kv-archive-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "slots/0");
    fs::create_directories(root / "slots/2");
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before the archive calls look at it.
    auto put = [&](const fs::path& file, const std::string& text) { std::ofstream(root / file) << text; };
    put("Settings.kv", "settings");
    put("UserStatus.kv", "user");
    put("notes.txt", "not a record");
    put("slots/0/Stage.kv", "stage0");
    put("slots/2/RewardDaily.kv", "daily2");
    shell::CloudArchive::MoveToArchive(root);
    EXPECT_TRUE(shell::CloudArchive::IsFileExist(root));
    EXPECT_TRUE(fs::exists(root / "notes.txt"));
    EXPECT_TRUE(fs::exists(root / "archive/slots/2/RewardDaily.kv"));
    // With the archive still in place, one live record is enough to turn the answer from true to
    // false.
    put("Settings.kv", "restored");
    EXPECT_FALSE(shell::CloudArchive::IsFileExist(root));
    // The archived copy wins over the live one: Settings.kv reads "settings" again, not
    // "restored", and the emptied archive folder goes too.
    shell::CloudArchive::MoveFromArchive(root);
    auto read = [&](const fs::path& file) {
        std::ifstream in(root / file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("Settings.kv"), "settings");
    EXPECT_EQ(read("slots/0/Stage.kv"), "stage0");
    EXPECT_EQ(read("slots/2/RewardDaily.kv"), "daily2");
    EXPECT_FALSE(fs::exists(root / "archive"));
    fs::remove_all(root);
}
