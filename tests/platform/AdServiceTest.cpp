/*
 * Takes the advert service through loading, showing and closing, and checks which events it
 * reports and in what order. Recorder turns the callbacks into lines of text, and the fixture
 * resets the shared service before a test starts. Events arrive when the main-thread queue is
 * pumped, so a test pumps first and then compares the whole list.
 */
#include "platform/AdService.h"
#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::AdService;

namespace {

struct Recorder {
    std::vector<std::string> heard;
    // The callbacks keep `this`, so the recorder must stay alive for as long as events can still
    // be pumped.
    AdService::Events Events() {
        AdService::Events e;
        e.loaded = [this] { heard.push_back("loaded"); };
        e.failedToLoad = [this](int c, const std::string&) {
            heard.push_back("failedToLoad " + std::to_string(c));
        };
        e.opening = [this] { heard.push_back("opening"); };
        e.failedToShow = [this](int c, const std::string&) {
            heard.push_back("failedToShow " + std::to_string(c));
        };
        e.closed = [this] { heard.push_back("closed"); };
        e.rewardEarned = [this](double, const std::string&) { heard.push_back("reward"); };
        return e;
    }
};

struct AdServiceTest : ::testing::Test {
    AdService& ads = AdService::Get();
    Recorder r;
    void SetUp() override { ads.Reset(); }
    void Pump() { platform::MainThreadQueue::Get().Pump(); }
};

} // namespace

TEST_F(AdServiceTest, WatchedToTheEndRewardsBeforeClosing) {
    int ad = ads.Create("battle", r.Events());
    ads.Load(ad);
    // Answers wait for the main thread.
    EXPECT_TRUE(r.heard.empty());
    Pump();
    ASSERT_TRUE(ads.IsLoaded(ad));
    ads.Show(ad);
    Pump();
    EXPECT_TRUE(ads.IsShowing());
    // Stops half a second short of the end. The next tick of 1.0 overshoots the end by 0.5, which
    // must still finish the advert.
    ads.Tick(ads.duration - 0.5f);
    Pump();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_NEAR(ads.SecondsLeft(), 0.5f, 1e-4);
    ads.Tick(1.0f);
    Pump();
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(r.heard, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_FALSE(ads.IsLoaded(ad)); // a shown advert is used up
}

TEST_F(AdServiceTest, ClosedEarlyPaysNothing) {
    int ad = ads.Create("shop", r.Events());
    // With no pump between these calls, the service has to take each step at once and queue just
    // the events.
    ads.Load(ad);
    ads.Show(ad);
    ads.Tick(1);
    ads.CloseShowing();
    // Ticking far past the length must not bring a late reward.
    ads.Tick(100);
    Pump();
    EXPECT_EQ(r.heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdServiceTest, FailuresOnRequest) {
    int ad = ads.Create("battle", r.Events());
    ads.failLoadCode = 3;
    ads.Load(ad);
    ads.failLoadCode = -1;
    ads.Load(ad);
    ads.failShowCode = 2;
    ads.Show(ad);
    ads.failShowCode = -1;
    // Offline, a load fails with code 2 although no failure is asked for.
    ads.online = false;
    ads.Load(ad);
    Pump();
    EXPECT_EQ(r.heard,
              (std::vector<std::string>{"failedToLoad 3", "loaded", "failedToShow 2", "failedToLoad 2"}));
    EXPECT_FALSE(ads.IsShowing());
}
