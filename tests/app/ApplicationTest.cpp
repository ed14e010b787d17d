#include "app/FolderLock.h"
#include "app/LogFile.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

static fs::path FreshFolder(const char* name) {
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
        app::LogFile log;
        ASSERT_TRUE(log.Open(dir));
        engine::LogInfo("첫 줄 {}", 1);
        std::string filler(1000, 'x');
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
