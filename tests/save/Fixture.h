/*
 * Gives each test its own scratch directory, fills it with design tables, and points the asset,
 * file and preference layers at it. SetUp then imports the tables and installs a fixed key and
 * vector, so records can be encrypted and read back at once. NewGame builds records in the current
 * slot; SetUp does not create that slot, so a caller must set GlobalState::savedSlot first.
 * TearDown removes only the directory: the key, the vector and the GlobalState members are static
 * and stay as the test left them.
 */
#pragma once
// A scratch install for record tests: small design tables, a packaged IV and an empty data folder.

#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/LocalStorage.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace fixture {

namespace fs = std::filesystem;

// Keyed by sheet name. Expectations elsewhere are worked out from these rows, such as a SaleGold
// of 5 or three attendance rows, so changing a value here changes test results.
inline const std::map<std::string, std::string>& SmallTables() {
    static const std::map<std::string, std::string> t = {
        {"StoreCurrency", R"([{"ID":0,"Type":"ruby","MaxMoney":999},
{"ID":1,"Type":"gold","MaxMoney":5000000000.0},
{"ID":2,"Type":"ad","MaxMoney":999}])"},
        {"ItemDefaultValue",
         R"([{"ItemDefaultKey":0,"Value":99},{"ItemDefaultKey":1,"Value":10},{"ItemDefaultKey":2,"Value":80},{"ItemDefaultKey":3,"Value":1}])"},
        {"ItemItemInfo", R"([{"ID":0,"Key":"a","Type":0,"SaleGold":5},
{"ID":1,"Key":"달콤푸딩","Type":7},
{"ID":2,"Key":"참치맛고양이밥","Type":7},
{"ID":3,"Key":"box","Type":8}])"},
        {"StageStage", R"([{"ID":0,"Difficulty":0,"Chapter":1,"StageNum":1,"StageType":0,"BossID":-1},
{"ID":1,"Difficulty":0,"Chapter":2,"StageNum":1,"StageType":0,"BossID":-1},
{"ID":2,"Difficulty":1,"Chapter":1,"StageNum":1,"StageType":0,"BossID":0}])"},
        {"StageDefaultValue", R"([{"Value":0},{"Value":0},{"Value":1},{"Value":-1}])"},
        {"RewardsAttendance", R"([{"ID":0},{"ID":1},{"ID":2}])"},
        {"RewardsDaily",
         R"([{"ID":0,"RewardDailyType":7,"Params":[],"ClearCnt":100},{"ID":1,"RewardDailyType":0,"Params":[""],"ClearCnt":1}])"},
        {"RewardsDefaultValue",
         R"([{"Value":2},{"Value":0},{"Value":0},{"Value":0},{"Value":0},{"Value":15},{"Value":0}])"},
        {"UnitCommander", R"([{"ID":0,"WalkSpeed":2,"HP":100,"SkillSlots":[1,-1]}])"},
        {"UnitCommanderTactics", R"([{"ID":0,"TacticsType":0},{"ID":1,"TacticsType":10}])"},
        {"UnitCommanderStat_Tactics",
         R"([{"ID":0,"Lv":1,"TacticsID":0,"StatValue":1},{"ID":1,"Lv":2,"TacticsID":0,"StatValue":2},
{"ID":2,"Lv":3,"TacticsID":0,"StatValue":3},{"ID":3,"Lv":1,"TacticsID":1,"StatValue":10},{"ID":4,"Lv":2,"TacticsID":1,"StatValue":20}])"},
        {"UnitCommanderStat_Skill_Train",
         R"([{"ID":0,"Lv":1,"SkillID":5,"Mana":3},{"ID":1,"Lv":2,"SkillID":5,"Mana":4}])"},
        {"UnitCommanderStat_Skill_Attack", R"([{"ID":0,"Lv":1,"SkillID":5},{"ID":1,"Lv":2,"SkillID":5}])"},
        {"UnitAllyMinion",
         R"([{"ID":0,"OriginID":0},{"ID":1,"OriginID":0},{"ID":2,"OriginID":2,"PrfName":"min_ally_airb"}])"},
        {"UnitAllyMinionStat_ATT", R"([{"ID":0,"AllyMinionID":0,"Lv":1},{"ID":1,"AllyMinionID":0,"Lv":2}])"},
        {"UnitAllyMinionStat_HP", R"([{"ID":0,"AllyMinionID":0,"Lv":1}])"},
    };
    return t;
}

/// A new game's records in the current slot, built from the tables; from here on changes are saved.
inline void NewGame() {
    // The slot is dereferenced unchecked, so it must already exist.
    auto& slot = *data::GlobalState::savedSlot;
    slot.Commander()->SetData(nullptr);
    slot.Stage()->SetData(nullptr);
    slot.AllyMinion()->SetData(nullptr);
    slot.Inventory()->items.Init();
    slot.Inventory()->wallet.Init();
    slot.RewardDaily()->SetData(nullptr);
    // Raised last, because the records above are built while saving is still off; they reach the
    // disk only through a later change or an explicit save.
    data::GlobalState::isLoaded = true;
}

/// Writes a full set of tables (small rows where the records need them, "[]" elsewhere).
class Install : public ::testing::Test {
protected:
    // The game reads from "assets" below this folder and writes to "user".
    fs::path root;
    void SetUp() override {
        // The process id keeps test runs going on side by side apart, and the test name separates
        // tests within one run.
        root = fs::temp_directory_path() / ("kv-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left behind if it ended before
        // TearDown.
        fs::remove_all(root);
        fs::create_directories(root / "assets/JsonData");
        fs::create_directories(root / "assets/StreamingAssets");
// KV_TABLES applies this macro to its tables. Only the sheet name matters here: StageStage, for
// example, becomes JsonData/StageStage.txt.
#define KV_WRITE_TABLE(sheet, list, Row) Write("JsonData/" #sheet ".txt", Table(#sheet));
        KV_TABLES(KV_WRITE_TABLE)
#undef KV_WRITE_TABLE
        Write("StreamingAssets/c.json", R"({"i":"AAECAwQFBgcICQoLDA0ODw=="})");
        // The roots must be in place before the import, and the preferences are reloaded after the
        // move so that values from the previous data folder do not linger.
        engine::Assets::SetRoot(root / "assets");
        platform::Files::SetDataRoot(root / "user");
        platform::Preferences::Reload();
        // A value in the result means failure. The assertion leaves this function, and the test
        // body is then not run.
        ASSERT_FALSE(data::ImportTables().has_value());
        // Set directly, without PrepareKeyAndIV, so that the outcome is the same on every run. The
        // vector has 16 bytes, one AES block.
        save::LocalStorage::keyContent = "test-key";
        save::LocalStorage::ivByteString =
            std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    }
    void TearDown() override { fs::remove_all(root); }

    // A sheet without an entry becomes an empty JSON array, which still parses as a table with no
    // rows.
    static std::string Table(const std::string& sheet) {
        auto& t = SmallTables();
        auto it = t.find(sheet);
        return it == t.end() ? "[]" : it->second;
    }
    // Creates no folders, so SetUp makes both of them first. The temporary stream closes at the
    // end of the statement, so the text is on disk before the import reads it.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / "assets" / relative, std::ios::binary) << text;
    }
};

} // namespace fixture
