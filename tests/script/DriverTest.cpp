/*
 * Tests the journey scripts at three levels: the parser alone, a driver playing commands on a
 * headless application, and the finished program run through the shell. The fixture writes a
 * one-scene assets folder and starts the application on it; Play then parses a text and hands the
 * commands to a new Driver, whose return code and stderr lines are what the tests judge. The
 * gallery tests lay further canvases over that same scene and compare the faults named. Scene
 * state carries over from one Play to the next within a test, since the application outlives each
 * driver.
 */
#include "app/Application.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Script.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using drive::Script;

// Nine lines of text give seven commands: the comment line and the blank line give none.
TEST(Script, ReadsCommandsWordsAndQuotes) {
    auto result = Script::Parse("# a journey\n"
                                "wait 0.5\n"
                                "\n"
                                "  tap \"Modal Quit/btnOK\"   # the brass one\n"
                                "expect text title 전투 시작\n"
                                "type \"say \\\"hi\\\"\"\n"
                                "drag list 0 -120\r\n"
                                "until scene Lobby\n"
                                "restart\n");
    // The checks below index into the vector, so a failed parse or a short list has to end the
    // test here.
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 7u);
    EXPECT_EQ(result.commands[0].line, 2);
    // The quotes keep the space inside one argument, and the comment after it is dropped.
    EXPECT_EQ(result.commands[1].args, (std::vector<std::string>{"Modal Quit/btnOK"}));
    EXPECT_EQ(result.commands[1].line, 4);
    // The text to expect is the rest of the line: two unquoted words arrive as one argument.
    EXPECT_EQ(result.commands[2].args, (std::vector<std::string>{"text", "title", "전투 시작"}));
    EXPECT_EQ(result.commands[3].args, (std::vector<std::string>{"say \"hi\""}));
    // The carriage return of a Windows line ending must not stick to the last argument.
    EXPECT_EQ(result.commands[4].args, (std::vector<std::string>{"list", "0", "-120"}));
    EXPECT_EQ(result.commands[6].verb, "restart");
}

TEST(Script, AWrongLineIsRefusedWithItsNumber) {
    // Each error is only a part of the full message. The first two cases pin the line number and
    // the quoted command as well, the others mostly just the usage text, so a change of wording in
    // the usage breaks many of them.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\nflap btn\n", "line 2: flap btn: unknown command"},
        {"wait soon\n", "line 1: wait soon: expected: wait SECONDS"},
        {"wait -1\n", "expected: wait SECONDS"},
        {"tap\n", "expected: tap|press|release PATH"},
        {"until shown\n", "expected: until scene NAME"},
        {"until later x\n", "expected: until scene NAME"},
        {"drag a 1\n", "expected: drag PATH DX DY"},
        {"expect visible a\n", "expected: expect shown|hidden|covered|unseen PATH"},
        {"expect text a\n", "expected: expect shown|hidden|covered|unseen PATH"},
        {"expect numbers apart many\n", "expect numbers apart LEAST"},
        {"shot picture.jpg\n", "expected: shot FILE.png"},
        {"tree now\n", "expected: tree"},
        {"sound loud 1\n", "expected: sound music|effects VOLUME"},
        {"sound mute music maybe\n", "expected: sound music|effects VOLUME"},
        {"mark\n", "expected: mark NAME"},
        {"tap \"Modal Quit\n", "line 1: a quote is not closed"},
    };
    for (auto& c : cases) {
        auto result = Script::Parse(c.script);
        EXPECT_FALSE(result.Ok()) << c.script;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

namespace {

// Changes the label when the button is tapped, so that a journey can see the tap land.
struct Greeter : engine::Component {
    // The names given here are what the scene file refers to: onClick="OnGo" on the buttons
    // reaches the method through the operation of that name.
    static void Describe(engine::Type<Greeter>& t) {
        t.Child("label", &Greeter::label, "label");
        t.Operation("OnGo", &Greeter::OnGo);
    }
    // Counts up before writing, so the first tap shows "Gone 1". The number lets a script tell one
    // tap from two, which a fixed text could not.
    void OnGo() { label->SetText("Gone " + std::to_string(++taps)); }
    engine::Ref<engine::ui::Text> label;
    int taps = 0;
};

struct DriverTest : ::testing::Test {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    fs::path root =
        fs::temp_directory_path() / ("kv-drive-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<app::Application> application;

    void SetUp() override {
        // A folder left by an earlier process with the same id would bring its old user data into
        // this test.
        fs::remove_all(root);
        fs::create_directories(root / "assets/Scenes");
        // The stream is a temporary, closed at the end of the statement, so the scene is whole on
        // disk before the application starts. The bottom panel is larger than btnUnder and comes
        // after it, so it covers it; btnHidden is inactive, and btnAway sits 3000 units to the
        // side, off the window.
        std::ofstream(root / "assets/Scenes/Title.xml") << R"xml(<Scene>
  <Canvas name="Canvas">
    <Greeter/>
    <Text name="label" anchor="top" size="400 60" text="Ready"/>
    <Button name="btnGo" anchor="center" size="200 80" onClick="OnGo"/>
    <Button name="btnUnder" anchor="bottom" size="200 80" onClick="OnGo"/>
    <Panel name="cover" anchor="bottom" size="300 120" color="#00000080"/>
    <Button name="btnHidden" active="false" size="200 80" onClick="OnGo"/>
    <Button name="btnAway" at="3000 0" size="200 80" onClick="OnGo"/>
  </Canvas>
</Scene>)xml";
        app::Options options;
        options.assets = root / "assets";
        options.userDir = root / "user";
        options.headless = true;
        application = std::make_unique<app::Application>(options);
        engine::World::Get().SetBuildList({"Title"});
        ASSERT_TRUE(application->Start());
        engine::Register<Greeter>("Greeter");
        // Errors logged before a run count against it, so any left from starting up are cleared
        // here; otherwise they would fail every script.
        engine::ResetErrorCount();
    }
    void TearDown() override {
        // The application goes first, as its user folder lies inside the root that is removed
        // next.
        application.reset();
        fs::remove_all(root);
    }
    // Returns the driver's code: 0 when every step held, 1 when one failed. The name passed to Run
    // is what failure messages begin with, as in "test.journey:2: ".
    int Play(const std::string& text) {
        auto script = Script::Parse(text);
        EXPECT_TRUE(script.Ok()) << script.error;
        drive::Driver driver(*application);
        return driver.Run(script.commands, 0, "test.journey", [](size_t) {});
    }
};

} // namespace

// The same button is tapped once by its path and once by its bare name, giving "Gone 2"; a press
// and a release together make the third tap.
TEST_F(DriverTest, TapsLandWhereAFingerWouldAndChecksReadTheScreen) {
    EXPECT_EQ(Play("until shown btnGo\n"
                   "expect text label Ready\n"
                   "tap Canvas/btnGo\n"
                   "tap btnGo\n"
                   "expect text Canvas/label \"Gone 2\"\n"
                   "expect hidden btnHidden\n"
                   "expect shown cover\n"
                   "press btnGo\n"
                   "release btnGo\n"
                   "expect text label \"Gone 3\"\n"),
              0);
    std::string tree = drive::Driver::Tree();
    // The line break belongs to the search: it shows that nothing follows the mark or, for
    // btnUnder, that there is no mark.
    EXPECT_NE(tree.find("Canvas/btnGo [tap]\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Canvas/label \"Gone 3\"\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Canvas/btnUnder\n"), std::string::npos) << tree; // covered: no [tap]
    EXPECT_EQ(tree.find("btnHidden"), std::string::npos) << tree;
}

TEST_F(DriverTest, CoveredHiddenOffScreenOrMissingTargetsFail) {
    // Each line is played in a run of its own, as a run's code cannot tell which of several steps
    // failed. "tap Go" shows that part of a name does not find btnGo, and "expect hidden nothing"
    // that a missing widget does not pass for a hidden one.
    for (const char* line : {"tap btnUnder", "tap btnHidden", "tap btnAway", "tap nothing", "tap Go",
                             "expect shown btnHidden", "expect hidden btnGo", "expect text btnGo Ready",
                             "expect text label Later", "expect hidden nothing"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Play(std::string("wait 0.1\n") + line + "\n"), 1) << line;
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("test.journey:2: ") + line), std::string::npos) << said;
    }
}

// The gallery's reach check asks the driver's own question: a control under another widget or off
// the window is named with what is wrong; one waiting under a dialog's shade, scrolled out of its
// list, hidden under a twin laid over it (a lock), or cut off with the overhang of a board that
// fills the window is meant to be out of reach.
TEST_F(DriverTest, TheGalleryNamesControlsNoTapCanReach) {
    ASSERT_EQ(Play("wait 0.1\n"), 0);
    auto joined = [] {
        std::string all;
        for (auto& fault : drive::Gallery::Unreachable(nullptr))
            all += fault + "\n";
        return all;
    };
    const std::string under = "Canvas/btnUnder cannot be reached: it lies under Canvas/cover\n";
    const std::string away = "Canvas/btnAway cannot be reached: it lies off the window\n";
    EXPECT_EQ(joined(), under + away);

    auto* cover = drive::Driver::FindShown("cover");
    ASSERT_TRUE(cover);
    // With the cover gone btnUnder can be reached, which leaves btnAway as the one fault in the
    // scene.
    cover->SetActive(false);
    ASSERT_TRUE(engine::SceneLoader::BuildFromText(R"xml(<Canvas name="Dialog" sortOrder="10">
  <Panel name="shade" anchor="stretch" color="#00000080"/>
  <Panel name="list" anchor="top" size="300 100"><RectMask/>
    <Button name="btnOk" size="200 80"/>
    <Button name="btnScrolled" at="0 -2000" size="200 80"/>
  </Panel>
  <Button name="btnSkill" anchor="left" size="200 80"/>
  <Button name="btnLock" anchor="left" size="200 80"/>
  <Object name="wall" anchor="stretch"><AspectFrame size="640 720" cover="true"/>
    <Button name="btnCropped" anchor="center" at="0 300" size="80 40"/>
  </Object>
</Canvas>)xml",
                                                   "dialog.xml"));
    // The dialog's shade now lies over btnGo and btnUnder without either being named, while
    // btnAway is still named because it is off the window, shade or not.
    EXPECT_EQ(joined(), away);
    // The dialog's own controls are asked alone when it is the one in front.
    EXPECT_TRUE(drive::Gallery::Unreachable(drive::Driver::FindShown("Dialog")).empty());
}

// The gallery's overlap check looks at the window, not at the tree: a note's line running into the
// next section's label is named though the two sit in different boxes; a label over its own
// shadow, a line covered by a panel laid over it, and a row scrolled out of its list's mask are
// not.
TEST_F(DriverTest, TheGalleryNamesTextsThatRunIntoEachOtherAcrossBoxes) {
    ASSERT_EQ(Play("wait 0.1\n"), 0);
    // Places worked out from the top left: the label starts 20 right of and 16 below the note's
    // line, less than the font size of 30, so they collide. "behind" and "front" both start at
    // 640, 40, with the panel between them. The row starts at 440 + 80 = 520, exactly on the
    // footer, but its mask ends at 500. Moving any of these can make a case pass without testing
    // anything.
    ASSERT_TRUE(engine::SceneLoader::BuildFromText(R"xml(<Canvas name="Texts" sortOrder="10">
  <Object name="note" anchor="top-left" at="40 -40" size="400 80">
    <Text name="line" anchor="stretch" fontSize="30" text="A long note" wrap="false"/>
  </Object>
  <Object name="next" anchor="top-left" at="60 -56" size="400 80">
    <Text name="label" anchor="stretch" fontSize="30" text="Next section" wrap="false"/>
  </Object>
  <Text name="shadow" anchor="top-left" at="42 -302" size="400 60" fontSize="30" text="Title" wrap="false"/>
  <Text name="title" anchor="top-left" at="40 -300" size="400 60" fontSize="30" text="Title" wrap="false"/>
  <Text name="behind" anchor="top-left" at="640 -40" size="400 60" fontSize="30" text="Under the panel" wrap="false"/>
  <Panel name="panel" anchor="top-left" at="600 -20" size="500 200" color="#ffffffff">
    <Text name="front" anchor="top-left" at="40 -20" size="400 60" fontSize="30" text="On the panel" wrap="false"/>
  </Panel>
  <Panel name="list" anchor="top-left" at="40 -440" size="400 60" color="#00000000"><RectMask/>
    <Text name="row" anchor="top-left" at="0 -80" size="400 60" fontSize="30" text="Scrolled away" wrap="false"/>
  </Panel>
  <Text name="footer" anchor="top-left" at="40 -520" size="400 60" fontSize="30" text="Footer" wrap="false"/>
</Canvas>)xml",
                                                   "texts.xml"));
    ASSERT_EQ(Play("wait 0.1\n"), 0);
    auto faults = drive::Gallery::RunTogether(drive::Driver::FindShown("Texts"));
    // Exactly one fault is wanted, so this also proves that the shadow, the covered text and the
    // masked row are not named.
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "Texts/note/line: \"A long note\" runs into Texts/next/label: \"Next section\"");
}

TEST_F(DriverTest, UntilGivesUpAfterItsLimitInVirtualTime) {
    auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Play("until scene Lobby\n"), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("within 30 s"), std::string::npos) << said;
    // The 30 seconds are the driver's own time; a wait on the real clock could not end in under
    // 20.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // The application is still on its title scene after the failed run, so this condition can be
    // met.
    EXPECT_EQ(Play("until scene Title\n"), 0);
}

TEST_F(DriverTest, AnEngineErrorFailsTheRun) {
    testing::internal::CaptureStderr();
    // Logged before the script starts: the run fails although its only step succeeds.
    engine::LogError("something broke");
    EXPECT_EQ(Play("wait 0.1\n"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("1 engine error(s)"), std::string::npos);
}

TEST_F(DriverTest, AScreenshotIsWritten) {
    EXPECT_EQ(Play("wait 0.1\nshot " + (root / "title.png").string() + "\n"), 0);
    // The size rules out an empty file or a bare header.
    EXPECT_GT(fs::file_size(root / "title.png"), 1000u);
}

// The program itself: standard input, failures, and a restart into a new process.
TEST(DriveProgram, PlaysFromStandardInputAndRestartsOnTheSameFolder) {
    fs::path root = fs::temp_directory_path() / ("kv-drive-program-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets/Scenes");
    std::ofstream(root / "assets/Scenes/Loading.xml") << "<Scene/>";
    auto run = [&](const std::string& script, const std::string& extra = "") {
        // The temporary stream is closed before the command runs, so the shell reads the whole
        // script. Each run overwrites both the script and the output.
        std::ofstream(root / "script") << script;
        std::string command = std::string(KV_DRIVE) + " --assets " + (root / "assets").string() +
                              " --user-dir " + (root / "user").string() + " " + extra + " run - < " +
                              (root / "script").string() + " > " + (root / "out").string() + " 2>&1";
        // std::system returns a wait status, from which the exit code has to be taken. -1 matches
        // none of the codes expected below, so a shell that did not exit normally fails the check.
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto out = [&] {
        std::ifstream in(root / "out");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(run("wait 1\nrestart\nwait 1\nrestart\ntree\n", "--fresh"), 0) << out();
    // The log shows three starts on the one folder: the lock was let go by each replaced process.
    std::ifstream log(root / "user/kestrava.log");
    std::string text(std::istreambuf_iterator<char>(log), {});
    size_t starts = 0;
    // The search goes on one character past each hit; starting from the hit itself would find it
    // forever.
    for (size_t at = text.find("data in"); at != std::string::npos; at = text.find("data in", at + 1))
        ++starts;
    EXPECT_EQ(starts, 3u) << text;

    // The program exits with 1 when a step fails and with 2 when the script cannot be parsed. A
    // script from standard input goes by the name "-" in messages.
    EXPECT_EQ(run("wait 1\nexpect shown btnOK\n"), 1);
    EXPECT_NE(out().find("-:2: expect shown btnOK"), std::string::npos) << out();
    EXPECT_EQ(run("wait 1\nfly away\n"), 2);
    EXPECT_NE(out().find("line 2: fly away: unknown command"), std::string::npos) << out();
    fs::remove_all(root);
}
