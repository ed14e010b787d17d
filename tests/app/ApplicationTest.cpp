/*
 * Checks the program's start-up parts at two distances. The folder lock, the log file and a
 * headless Application run inside the test process, while the refusals are seen from outside by
 * launching the game through the shell and reading its exit code and output. FreshFolder gives
 * each test its own emptied directory.
 */
#include "app/Application.h"
#include "app/FolderLock.h"
#include "app/LogFile.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

static fs::path FreshFolder(const char* name) {
    // The process id keeps test programs running side by side out of each other's folders, and
    // removing the folder first clears leftovers from an earlier process with the same id.
    auto dir = fs::temp_directory_path() / ("kv-app-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(FolderLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    auto dir = FreshFolder("lock");
    app::FolderLock first, second;
    ASSERT_TRUE(first.Acquire(dir));
    EXPECT_FALSE(second.Acquire(dir));
    first.Release();
    EXPECT_TRUE(second.Acquire(dir));
    EXPECT_FALSE(app::FolderLock().Acquire(dir / "missing"));
}

TEST(LogFile, EngineLinesLandInTheFileAndTheSizeStaysBounded) {
    auto dir = FreshFolder("log");
    {
        // The inner scope destroys the log before the file is read back below.
        app::LogFile log;
        ASSERT_TRUE(log.Open(dir));
        engine::LogInfo("첫 줄 {}", 1);
        std::string filler(1000, 'x');
        // 3000 lines of 1000 characters make at least 3,000,000 bytes, meant to push the log past
        // its limit so that the second file appears.
        for (int i = 0; i < 3000; ++i)
            engine::LogDebug("{}", filler);
        engine::LogInfo("last line");
    }
    std::ifstream in(dir / "kestrava.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("last line"), std::string::npos);
    EXPECT_LE(fs::file_size(dir / "kestrava.log"), app::LogFile::kMaxBytes);
    EXPECT_TRUE(fs::exists(dir / "kestrava.1.log"));
    EXPECT_LE(fs::file_size(dir / "kestrava.1.log"), app::LogFile::kMaxBytes);
}

namespace {

struct Run {
    int code;
    std::string said;
};

Run Kestrava(const std::string& environment, const std::string& arguments) {
    auto out = fs::temp_directory_path() / ("kv-app-out-" + std::to_string(::getpid()));
    // Standard error is redirected after standard output, so both land in the file; the empty
    // input keeps the program from waiting on the terminal.
    std::string command =
        environment + " " + KV_GAME + " " + arguments + " >" + out.string() + " 2>&1 </dev/null";
    int status = std::system(command.c_str());
    std::ifstream in(out);
    std::string said(std::istreambuf_iterator<char>(in), {});
    fs::remove(out);
    // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 marks a
    // run that did not exit normally, for instance one ended by a signal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

} // namespace

// Each refusal is one clear line and a failing exit, before any window appears.
TEST(Program, RefusesToStartWithOneLine) {
    auto dir = FreshFolder("program");
    // Gives the later cases an asset folder to find, so that they get past the "no baked assets"
    // refusal.
    fs::create_directories(dir / "assets/Scenes");
    std::string folders = "--assets " + (dir / "assets").string() + " --user-dir " + (dir / "user").string();
    // The second case also unsets SDL_VIDEODRIVER, because the shared test main sets it to
    // "offscreen" and the child would inherit that.
    struct Case {
        std::string environment, arguments, line;
    } cases[] = {
        {"", "--assets " + (dir / "none").string() + " --user-dir " + (dir / "user").string(),
         "kestrava: no baked assets in"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", folders, "kestrava: no display"},
    };
    for (auto& c : cases) {
        auto run = Kestrava(c.environment, c.arguments);
        EXPECT_EQ(run.code, 1) << run.said;
        EXPECT_EQ(run.said.find(c.line), 0u) << run.said;
        EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
    }

    app::FolderLock held;
    // The test never creates the user folder, and the lock test above shows that Acquire refuses a
    // missing one, so this step relies on the program having made it in the loop above. Keep it
    // after the loop.
    ASSERT_TRUE(held.Acquire(dir / "user"));
    auto run = Kestrava("", folders);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.said, "kestrava: another copy is already running on " + (dir / "user").string() + "\n");

    auto version = Kestrava("", "--version");
    EXPECT_EQ(version.said, std::string("kestrava ") + KV_VERSION + "\n");
}

TEST(Program, PlaysOnInSilenceWithoutASoundDevice) {
    auto dir = FreshFolder("silent");
    fs::create_directories(dir / "assets/Scenes");
    // The last argument overwrites the "dummy" driver chosen by the shared main; the change lasts
    // for the rest of the process.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    app::Options options;
    options.assets = dir / "assets";
    options.userDir = dir / "user";
    options.headless = true;
    app::Application application(options);
    ASSERT_TRUE(application.Start());
    EXPECT_FALSE(application.HasSound());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy"); // so every sound call still has a device
    application.Frame(1.0f / 60, false);
}
