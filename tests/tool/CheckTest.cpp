// The asset check, run as the real program over a copy of the baked folder with one fault put in:
// each seam it guards fails the check with the place to mend.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct CheckedCopy : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("kv-check-" + std::to_string(::getpid()));

    // Layouts are copied, so that a test may change them; everything else is linked.
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        for (auto& entry : fs::directory_iterator(KV_TEST_ASSETS)) {
            auto name = entry.path().filename();
            if (name == "Scenes" || name == "Templates")
                fs::copy(entry.path(), root / name, fs::copy_options::recursive);
            else
                fs::create_directory_symlink(entry.path(), root / name);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces the first `from` in a layout, which must hold it; `line` is where it stood.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(root / file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        text.replace(at, from.size(), to);
        std::ofstream(root / file) << text;
    }
    // Runs the check; its exit code, with everything it printed in `out`.
    int Check() {
        fs::path log = root / "out.txt";
        std::string command = std::string(KV_TOOL) + " check --assets " + root.string() + " --source " +
                              (fs::path(KV_TEST_SOURCE) / "src").string() + " >" + log.string() + " 2>&1";
        int code = WEXITSTATUS(std::system(command.c_str()));
        std::ifstream in(log);
        out.assign(std::istreambuf_iterator<char>(in), {});
        return code;
    }
    std::string out;
    int line = 0;
};

} // namespace

TEST_F(CheckedCopy, MisspeltButtonCallFailsWithItsFileAndLine) {
    Edit("Scenes/Lobby.xml", "onClick=\"OnCallMenuFunc(0)\"", "onClick=\"OnCallMenuFnuc(0)\"");
    EXPECT_EQ(Check(), 1) << out;
    EXPECT_NE(out.find("Scenes/Lobby.xml:" + std::to_string(line) + ": onClick=\"OnCallMenuFnuc(0)\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("declares OnCallMenuFnuc"), std::string::npos) << out;
    // A call that a dialog's use passes into its template is reported where the dialog is used.
    Edit("Templates/Upgrades/Modal_BuyMedal.xml", "onClose=\"OnCloseModal\"", "onClose=\"OnCloseModl\"");
    EXPECT_EQ(Check(), 1) << out;
    EXPECT_NE(out.find("Templates/Upgrades/Modal_BuyMedal.xml:2: onClick=\"OnCloseModl\""), std::string::npos)
        << out;
}

TEST_F(CheckedCopy, OperationThatNothingCallsFails) {
    Edit("Scenes/FireFight.xml", "onClick=\"OnCloseWinGame\"", "onClick=\"\"");
    EXPECT_EQ(Check(), 1) << out;
    EXPECT_NE(out.find("FireFightModalManager.OnCloseWinGame: no layout, clip or code calls it"),
              std::string::npos)
        << out;
}

TEST_F(CheckedCopy, TutorialPathIntoARenamedObjectFails) {
    Edit("Scenes/Chapter.xml", "name=\"inGame01\"", "name=\"stage01\"");
    EXPECT_EQ(Check(), 1) << out;
    // Both the step that points at it and the step that presses it.
    EXPECT_NE(out.find("points at \"inGame01\", which the scene Chapter does not hold"), std::string::npos)
        << out;
    EXPECT_NE(out.find("reach for \"inGame01\", which the scene Chapter does not hold"), std::string::npos)
        << out;
}
