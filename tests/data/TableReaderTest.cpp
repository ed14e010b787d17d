// The table reader: lenient where the sheets are, and precise about where a bad cell sits.
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "data/TableReader.h"

#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace data;

// Row 0 gives the enum by name and has an unknown column, which is skipped. Row 1 has lower-case
// column names, gives the enum as the number 3 and leaves out Submission, which then reads as 0.
// An empty array is a valid table with no rows.
TEST(TableReader, ReadsRowsLenientlyByFieldName) {
    auto rows = TableReader::Read<StageSubMissionData>(
        R"([{"ID":0,"Function":"CommKill","Submission":4,"Extra":1},
{"id":1,"function":3}])",
        "JsonData/StageSubMission.txt");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Function, FunctionEnumData::CommKill);
    EXPECT_EQ(rows[0].Submission, 4);
    EXPECT_EQ(rows[1].ID, 1);
    EXPECT_EQ(rows[1].Function, FunctionEnumData::CallAllyUnit2);
    EXPECT_EQ(rows[1].Submission, 0);
    EXPECT_TRUE(TableReader::Read<StageSubMissionData>("[]", "x").empty());
}

// Rows count from 0, so "row 1" is the second one. Text that does not parse has no rows to count,
// so that message gives the line instead. 4294967296 is 2^32, which cut to 32 bits would pass as a
// plausible ID of 0; it must be refused.
TEST(TableReader, NamesTheFileRowAndColumnOfABadCell) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"([{"ID":0},{"ID":"one"}])", "JsonData/UnitTargetType.txt: row 1, column ID"},
        {R"([{"ID":0,"TargetType":"Sideways"}])", "row 0, column TargetType"},
        {R"([{"ID":4294967296}])", "row 0, column ID"},
        {"[{\"ID\":0},\n{\"ID\":1,]", "line 2"},
        {R"({"ID":0})", "not a JSON array"},
        // A number too large for any type once escaped the reader as the parser's own exception.
        {R"([{"ID":0},{"ID":1E400}])", "not valid JSON"},
    };
    for (auto& c : cases) {
        try {
            TableReader::Read<UnitTargetTypeData>(c.text, "JsonData/UnitTargetType.txt");
            // Reached only when the reader accepted the bad text. An exception of another type is
            // not caught below and fails the test too.
            ADD_FAILURE() << c.text;
        } catch (engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// ToInt32 rounds halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. ToInt64ViaDouble cuts
// the fraction off, so 5000000000.7 gives 5000000000 and not ...001. 3000000000 is above the
// 32-bit limit of 2147483647 and must throw instead of wrapping to a negative cap.
TEST(TableReader, CurrencyCapsConvertByTheirRules) {
    auto rows = TableReader::Read<StoreCurrencyData>(
        R"([{"MaxMoney":2.5},{"MaxMoney":5000000000.7},{"MaxMoney":3.5},{"MaxMoney":3000000000},
            {"MaxMoney":18446744073709551615}])",
        "x");
    EXPECT_EQ(rows[0].MaxMoney.ToInt32(), 2);
    EXPECT_EQ(rows[1].MaxMoney.ToInt64ViaDouble(), 5000000000LL);
    EXPECT_EQ(rows[2].MaxMoney.ToInt32(), 4);
    EXPECT_THROW(rows[3].MaxMoney.ToInt32(), engine::Error);
    // The largest unsigned whole number is past both ranges; it must not wrap round to -1.
    EXPECT_THROW(rows[4].MaxMoney.ToInt32(), engine::Error);
    EXPECT_THROW(rows[4].MaxMoney.ToInt64ViaDouble(), engine::Error);
}

// EnumKey gives the Korean name where the member has a separate one and otherwise the identifier,
// as Phase1 shows; EnumName gives the identifier. ParseEnum accepts the Korean form.
TEST(TableReader, EnumNamesReadBothWays) {
    EXPECT_EQ(ParseEnum<SkillTypeEnumData>("라이온리볼버"), SkillTypeEnumData::LionRevolver);
    EXPECT_EQ(EnumKey(TacticsTypeEnumData::PowerWalking), "파워워킹");
    EXPECT_EQ(EnumKey(PhaseTypeEnumData::Phase1), "Phase1");
    EXPECT_EQ(EnumName(SFXKeyEnumData::QuickButtonClose), "QuickButtonClose");
    EXPECT_EQ(ToInt(SFXKeyEnumData::QuickButtonClose), 179);
}

TEST(TableReader, TableCheckNamesRowsOutOfPlaceAndRepeatedKeys) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    fs::path root = fs::temp_directory_path() / ("kv-tables-" + std::to_string(::getpid()));
    fs::create_directories(root / "JsonData");
    // IDs must equal their row number. Row 1 holds 2 and is reported; row 2 also holds 2, which is
    // right for its place, so the repeated ID brings no second message.
    std::ofstream(root / "JsonData/UnitTrajectory.txt") << R"([{"ID":0},{"ID":2},{"ID":2}])";
    // The IDs are in order here and only the key repeats; the second holder, row 1, is the one
    // named.
    std::ofstream(root / "JsonData/SoundDefaultValue.txt")
        << R"([{"ID":0,"SoundDefaultKey":1},{"ID":1,"SoundDefaultKey":1}])";
    auto previous = engine::Assets::Root();
    engine::Assets::SetRoot(root);
    std::string all;
    for (auto& line : CheckTables())
        all += line + "\n";
    // The asset root is shared by the whole process, so it goes back before the checks, and the
    // messages are already copied into `all`.
    engine::Assets::SetRoot(previous);
    fs::remove_all(root);
    EXPECT_NE(all.find("JsonData/UnitTrajectory.txt: row 1, column ID: holds 2"), std::string::npos) << all;
    EXPECT_EQ(all.find("UnitTrajectory.txt: row 2"), std::string::npos) << all;
    EXPECT_NE(all.find("JsonData/SoundDefaultValue.txt: row 1, column SoundDefaultKey"), std::string::npos)
        << all;
    EXPECT_NE(all.find("JsonData/StageStage.txt: the table file is missing"), std::string::npos) << all;
}

TEST(TableReader, ImportStopsAtTheFirstBadTableAndLeavesTheRestAbsent) {
    namespace fs = std::filesystem;
    // The import fills the process-wide lists; keep them and give them back afterwards.
#define KV_KEEP(sheet, list, Row) auto kept_##list = GlobalState::list;
    // KV_TABLES applies the given macro to each table in its list, so a table added there is kept,
    // cleared and restored without a change to this test.
    KV_TABLES(KV_KEEP)
#undef KV_KEEP
#define KV_CLEAR(sheet, list, Row) GlobalState::list.reset();
    KV_TABLES(KV_CLEAR)
#undef KV_CLEAR
    GlobalState::gameSettingAdMobAppIDDatas.emplace(3);

    fs::path root = fs::temp_directory_path() / ("kv-import-" + std::to_string(::getpid()));
    fs::create_directories(root / "JsonData");
    std::ofstream(root / "JsonData/GameSettingAdMobAppID.txt") << "[]";
    std::ofstream(root / "JsonData/GameSettingAdMobUnitID.txt") << "";
    std::ofstream(root / "JsonData/AchievementAchievement.txt") << R"([{"ID":0},)";
    // This table is well formed and would load if it were reached. That it stays absent shows the
    // import stopped at the broken one before it, not that it failed to read.
    std::ofstream(root / "JsonData/FireFightStorage.txt") << R"([{"ID":0}])";
    auto previous = engine::Assets::Root();
    engine::Assets::SetRoot(root);
    auto fault = ImportTables();
    engine::Assets::SetRoot(previous);
    fs::remove_all(root);

    // An ASSERT, since the next line reads the text inside the optional.
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("AchievementAchievement.txt"), std::string::npos) << *fault;
    // "[]" replaces what was there by an empty list; an empty file leaves the list absent.
    ASSERT_TRUE(GlobalState::gameSettingAdMobAppIDDatas.has_value());
    EXPECT_TRUE(GlobalState::gameSettingAdMobAppIDDatas->empty());
    EXPECT_FALSE(GlobalState::gameSettingAdMobUnitIDDatas.has_value());
    // The bad table and every later one stay absent, so the readers that wait for them wait on.
    EXPECT_FALSE(GlobalState::achievementAchievementDatas.has_value());
    EXPECT_FALSE(GlobalState::fireFightStorageDatas.has_value());
    // Stands for the tables that come later and have no file in this folder: the import must end
    // before it gets to them.
    EXPECT_FALSE(GlobalState::rewardsAttendanceData.has_value());

// The lists are copied back as optionals, so one that was absent before the test becomes absent
// again.
#define KV_RESTORE(sheet, list, Row) GlobalState::list = kept_##list;
    KV_TABLES(KV_RESTORE)
#undef KV_RESTORE
}
