// The makers' editor tools, run as the real program over small folders of files.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder name carries the process id, so test processes running side by side don't share
// files. Tests within one process do reuse the path, which is why SetUp first removes whatever a
// run that never reached TearDown left behind.
struct EditorFolder : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("kv-editor-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates the parent folders first, because an ofstream doesn't make them. The temporary
    // stream closes at the end of its statement, so the file is complete on disk before the tool
    // is started.
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    // A file that can't be opened reads as an empty string, so an output the tool didn't write
    // shows up as a failed search in the caller.
    std::string Read(const fs::path& relative) {
        std::ifstream in(root / relative);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs the tool through the shell, so the shell splits `arguments` and anything it treats
    // specially must be quoted there. Both output streams go to out.txt, which each run
    // overwrites. WEXITSTATUS takes the exit code out of the wait status that std::system returns.
    int Tool(const std::string& arguments) {
        std::string command =
            std::string(KV_TOOL) + " " + arguments + " >" + (root / "out.txt").string() + " 2>&1";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    // Holds the output of the latest run only, so a check on it has to come before the next call
    // of Tool.
    std::string Out() { return Read("out.txt"); }
};

} // namespace

TEST_F(EditorFolder, GeneratedRowTypesAndEnumerationsCompile) {
    // Only JsonData is passed as --out, yet the headers are read back from its sibling
    // ExcelDataClasses, so the template is put there before the first run.
    fs::create_directories(root / "ExcelDataClasses");
    fs::copy_file(fs::path(KV_TEST_SOURCE) / "tools/editor/ExcelDataClasses/EntityTemplate.txt",
                  root / "ExcelDataClasses/EntityTemplate.txt");
    std::string out = (root / "JsonData").string();
    ASSERT_EQ(Tool("gen-enum --out " + out + " --name Difficulty 0:Normal 1:Hard"), 0) << Out();
    // Rates is quoted because the shell would take its angle brackets as redirections. The sheet
    // name gets a capital first letter, stageStage becoming StageStageData, and the enum column
    // takes the type DifficultyEnumData that the run before generated.
    ASSERT_EQ(Tool("gen-class --out " + out +
                   " --name stageStage ID:int Difficulty:enum Title:string 'Rates:List<float>'"),
              0)
        << Out();
    std::string row = Read("ExcelDataClasses/StageStageData.h");
    EXPECT_NE(row.find("class StageStageData"), std::string::npos) << row;
    EXPECT_NE(row.find("DifficultyEnumData Difficulty;"), std::string::npos) << row;
    Write(
        "use.cpp",
        "#include \"ExcelDataClasses/DifficultyEnumData.h\"\n#include \"ExcelDataClasses/StageStageData.h\"\n"
        "int main() { rows::StageStageData r; r.ID = 1; r.Difficulty = rows::Hard; r.Rates.push_back(0.5f);"
        " return r.ID + static_cast<int>(r.Difficulty) - 2; }\n");
    // The program is parsed and type-checked but never linked or run, and -Werror lets a mere
    // warning in the generated headers fail the test.
    std::string compile =
        "clang++-16 -std=c++20 -fsyntax-only -Werror -I" + root.string() + " " + (root / "use.cpp").string();
    EXPECT_EQ(std::system(compile.c_str()), 0);

    // A name may not start with a digit, neither the sheet's nor a column's.
    EXPECT_NE(Tool("gen-class --out " + out + " --name 1stage ID:int"), 0);
    EXPECT_NE(Out().find("앞글자에 숫자가 올 수 없습니다. 대상 : [1stage]"), std::string::npos) << Out();
    EXPECT_NE(Tool("gen-class --out " + out + " --name stage 2ID:int"), 0);
}

TEST_F(EditorFolder, EnglishTextsWithKoreanLettersAreFound) {
    // Only row 1 has Korean letters in its EN text. Row 2 has an accent and a long dash there,
    // which are outside ASCII without being Korean, and row 0 has Korean in its KR column alone.
    Write(
        "JsonData/LocalizationGUIText.txt",
        R"([{"ID": 0, "KR": "확인", "EN": "OK"}, {"ID": 1, "KR": "한국어", "EN": "한국어"}, {"ID": 2, "KR": "", "EN": "Café x3 — fine"}])");
    Write("JsonData/LocalizationItem.txt", R"([{"ID": 0, "KR": "물", "EN": "Water"}])");
    EXPECT_EQ(Tool("english --tables " + (root / "JsonData").string()), 1);
    EXPECT_NE(Out().find("GUIText의 1번째 : [한국어]"), std::string::npos) << Out();
    // Both tables have a clean row 0, so a report numbered 0 from either of them would be a false
    // find.
    EXPECT_EQ(Out().find("0번째"), std::string::npos) << Out();
    // Overwrites the whole table, so the faulty row is gone and Korean is left only in the KR
    // column, which must not count.
    Write("JsonData/LocalizationGUIText.txt", R"([{"ID": 0, "KR": "한국어", "EN": "Korean"}])");
    EXPECT_EQ(Tool("english --tables " + (root / "JsonData").string()), 0) << Out();
}

TEST_F(EditorFolder, ListingsNameFilesWithoutFolderOrExtension) {
    Write("Assets/Sounds/SFX/Coin.wav", "");
    // The name is cut at its first dot, not its last: Gun.shot.wav is listed as deep/Gun, with the
    // subfolder kept relative to the folder asked for.
    Write("Assets/Sounds/SFX/deep/Gun.shot.wav", "");
    Write("Assets/Sounds/SFX/readme.txt", "");
    Write("Assets/Images/units/a.png", "");
    ASSERT_EQ(Tool("list sounds Sounds/SFX --root " + (root / "Assets").string()), 0) << Out();
    EXPECT_NE(Out().find("Coin\ndeep/Gun\n"), std::string::npos) << Out();
    // The image folder is named relative to Assets/Images, whereas the sound folder above is given
    // relative to Assets itself.
    ASSERT_EQ(Tool("list images units --root " + (root / "Assets").string()), 0) << Out();
    EXPECT_NE(Out().find("a\n"), std::string::npos) << Out();
    EXPECT_NE(Tool("list sounds Nowhere --root " + (root / "Assets").string()), 0);
    EXPECT_NE(Out().find("디렉토리가 존재하지 않습니다."), std::string::npos) << Out();
}

TEST_F(EditorFolder, UnitSetupWritesIdsAndEffectChildren) {
    // A table row is tied to its template by PrfName, which is also the template's file name, and
    // the row's ID is what must end up in unitId.
    Write("Assets/JsonData/UnitAllyMinion.txt",
          R"([{"ID": 0, "PrfName": "min_ally_a"}, {"ID": 1, "PrfName": "min_ally_mdic_2"}])");
    Write("Assets/JsonData/UnitEnemyMinion.txt", R"([{"ID": 0, "PrfName": "min_enemy_00"}])");
    // Starts with a wrong unitId of 7, so the run has to replace an existing value with 0. The
    // next template has no unitId at all and must gain one.
    Write(
        "Assets/Templates/Units/min_ally_a.xml",
        R"(<Template name="min_ally_a"><Object name="min_ally_a"><AllyMinionBattleManager unitId="7"/></Object></Template>)");
    Write(
        "Assets/Templates/Units/min_ally_mdic_2.xml",
        R"(<Template name="min_ally_mdic_2"><Object name="o"><TechnicalOfficerManager/></Object></Template>)");
    Write(
        "Assets/Templates/Units/min_enemy_00.xml",
        R"(<Template name="min_enemy_00"><Object name="e"><EnemyMinionBattleManager/><Sprite name="effect_fire"/>)"
        R"(<Sprite name="effect_freeze"/><Sprite name="effect_lightning"/><Sprite name="effect_stun"/></Object></Template>)");
    ASSERT_EQ(Tool("unit-setup --source " + (root / "Assets").string()), 0) << Out();
    EXPECT_NE(Read("Assets/Templates/Units/min_ally_a.xml").find("unitId=\"0\""), std::string::npos);
    EXPECT_NE(Read("Assets/Templates/Units/min_ally_mdic_2.xml").find("TechnicalOfficerManager unitId=\"1\""),
              std::string::npos);
    std::string enemy = Read("Assets/Templates/Units/min_enemy_00.xml");
    // No poison child: its place in the list stays empty.
    EXPECT_NE(enemy.find("debuffEffects=\"effect_fire;;effect_freeze;effect_lightning\""), std::string::npos)
        << enemy;
    // The stun child stays out of the debuff list and goes into an attribute of its own.
    EXPECT_NE(enemy.find("stunEffect=\"effect_stun\""), std::string::npos) << enemy;
    // A second run finds nothing to change.
    ASSERT_EQ(Tool("unit-setup --source " + (root / "Assets").string()), 0);
    EXPECT_NE(Out().find("changed: 0"), std::string::npos) << Out();
}
