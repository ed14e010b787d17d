/*
 * Checks pure functions of the loading screen with fixed inputs: the version comparison that
 * decides whether an update is demanded, the status text for the bar's progress, and the key built
 * for daily missions. No scene or shared state is set up, so the tests can run in any order.
 */
#include "shell/loading/LoadingManager.h"
#include "shell/loading/VersionCheck.h"

#include <gtest/gtest.h>

using shell::CompareVersions;
using shell::VersionVerdict;

TEST(VersionCheck, OnlyAGreaterServerVersionDemandsAnUpdate) {
    // Parts compare as numbers, so 1.10.0 beats 1.2.3, and a fourth part is ignored. 2.0 is
    // decided by its first part, while 1.2 ties with 1.2.0 on two parts and lacks the third.
    struct Case {
        const char *app, *remote;
        VersionVerdict verdict;
    } cases[] = {
        {"1.2.3", "1.2.4", VersionVerdict::UpdateDemanded},  {"1.3.0", "1.2.9", VersionVerdict::Current},
        {"1.2.3", "1.10.0", VersionVerdict::UpdateDemanded}, {"1.2.3", "1.2.3", VersionVerdict::Current},
        {"1.2.3.4", "1.2.3.9", VersionVerdict::Current},     {"1.5.0", "2.0", VersionVerdict::UpdateDemanded},
        {"1.2.0", "1.2", VersionVerdict::Unreadable},        {"1.2.3", "", VersionVerdict::Unreadable},
        {"1.2.3", "1.x.9", VersionVerdict::Unreadable},
    };
    for (auto& c : cases)
        EXPECT_EQ(CompareVersions(c.app, c.remote), c.verdict) << c.app << " vs " << c.remote;
}

TEST(LoadingStatus, StatusTextByShareOfTheBar) {
    EXPECT_EQ(shell::LoadingManager::StatusText(24, 100), "Loading..");
    EXPECT_EQ(shell::LoadingManager::StatusText(25, 100), "Desc:657"); // exactly a quarter
    EXPECT_EQ(shell::LoadingManager::StatusText(40, 100), "Desc:658");
    EXPECT_EQ(shell::LoadingManager::StatusText(99, 100), "Desc:659");
    EXPECT_EQ(shell::LoadingManager::StatusText(100, 100), "");
}

TEST(LoadingStatus, DailyMissionKeys) {
    EXPECT_EQ(shell::LoadingManager::DailyMissionKey(7, {""}), "7/-1");
    EXPECT_EQ(shell::LoadingManager::DailyMissionKey(7, {}), "7/-1");
    EXPECT_EQ(shell::LoadingManager::DailyMissionKey(11, {"3", "5"}), "11/3_5");
}
