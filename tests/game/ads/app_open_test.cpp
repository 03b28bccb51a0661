// The app-open ad over the local network, whose app-open reports come from the
// network's own thread: the show 2.5 s after start, the returns to the foreground, and
// the flags that the placements and the ad on screen set.

#include <chrono>

#include "ads_fixture.h"

namespace adstest {
namespace {

using game::AppOpenAdManager;

class AppOpen : public AdsTest {
protected:
    AppOpen() {
        scene("Start", kAppOpen);
        scene("Place", "");
        startGame();
    }
    AppOpenAdManager& manager() {
        return find("AppOpenAdManager").getComponent<AppOpenAdManager>();
    }
    void returnToTheApp() {
        host().lifecycle().setBackground();
        frames(1);
        host().lifecycle().setForeground();
        frames(1);
    }
    // Shown at 2.5 s: presented and counted in the frame after, the next ad loaded.
    void seeTheFirstAd() {
        until(2.5 + kLatency + 0.1);
        ASSERT_EQ(fullScreen(), FullScreenKind::AppOpen);
        ASSERT_EQ(newLines(), (Lines{"End Request", "AppOpenAd presented.",
                                     "AppOpenAd recorded an impression.", "End Request"}));
    }
};

TEST_F(AppOpen, ShowsTheLoadedAd2Point5SecondsAfterStartAndKeepsOneReady) {
    load("Start");
    until(2.45);
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_EQ(newLines(), Lines{"End Request"});
    until(2.6);
    EXPECT_EQ(fullScreen(), FullScreenKind::AppOpen);
    EXPECT_TRUE(*play().appOpen.showing);
    EXPECT_EQ(newLines(), (Lines{"AppOpenAd presented.", "AppOpenAd recorded an impression."}));

    // The impression's load has completed, so the dismissal destroys that new ad and loads
    // once more.
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"End Request"});
    const auto loadedMeanwhile = manager().adOpen;
    ASSERT_TRUE(driver().close());
    frames(1);
    EXPECT_FALSE(*play().appOpen.showing);
    EXPECT_EQ(newLines(), Lines{"AppOpenAd dismissed."});
    EXPECT_NE(manager().adOpen, loadedMeanwhile);
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"End Request"});

    returnToTheApp();
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::AppOpen);
}

// On the network's real clock: its thread completes the load and only hands the ad over;
// the manager stores it on the main loop, where `adOpen` is read, so the threads share
// nothing but the queue.
// The manager's scene visited again brings a copy; one manager still serves the run, so a
// long run does not gather them and a return to the app shows one ad, not one per visit.
TEST_F(AppOpen, TheStartSceneLoadedAgainAddsNoManager) {
    for (int visit = 0; visit < 3; ++visit) {
        load("Start");
        frames(2);
        load("Place");
        frames(2);
    }
    int managers = 0;
    host().runtime().forEachObject([&](GameObject& o) {
        if (o.findComponent<AppOpenAdManager>()) ++managers;
    });
    EXPECT_EQ(managers, 1);
}

TEST_F(AppOpen, ALoadedAdIsStoredOnTheMainLoop) {
    using namespace std::chrono_literals;
    startGame(false, NetworkClock::Realtime);
    load("Start");
    frames(1);
    // The initialisation's report and the load's come in turn, each waiting for a frame.
    for (int report = 0; report < 2 && !manager().adOpen; ++report) {
        ASSERT_TRUE(ads().waitForReports(5s));
        EXPECT_FALSE(manager().adOpen);
        frames(1);
    }
    EXPECT_TRUE(manager().adOpen);
    EXPECT_EQ(newLines(), Lines{"End Request"});
}

TEST_F(AppOpen, StartedOfflineTheLoadFailsAndTheFirstShowLoadsAgain) {
    setOnline(false);
    load("Start");
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"Failed to load the ad. (reason: Network error: no connection)"});
    setOnline(true);
    until(2.6);
    EXPECT_EQ(newLines(), Lines{"ad == null"});
    EXPECT_EQ(fullScreen(), std::nullopt);
    seconds(kLatency);
    EXPECT_EQ(newLines(), Lines{"End Request"});
    EXPECT_EQ(fullScreen(), std::nullopt);  // loaded, not shown: the next show uses it
    ASSERT_TRUE(manager().adOpen);
}

TEST_F(AppOpen, AReturnWhileTheAdIsOnScreenOnlyLogs) {
    load("Start");
    seeTheFirstAd();
    const auto onScreen = manager().adOpen;
    returnToTheApp();
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"ISShowingAd"});
    EXPECT_EQ(fullScreen(), FullScreenKind::AppOpen);
    EXPECT_EQ(manager().adOpen, onScreen);
    EXPECT_TRUE(*play().appOpen.showing);
}

TEST_F(AppOpen, OfflineReturnsShowNothingAndLogNothing) {
    load("Start");
    seeTheFirstAd();
    ASSERT_TRUE(driver().close());
    seconds(kLatency + 0.1);
    newLines();
    setOnline(false);
    returnToTheApp();
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_EQ(newLines(), Lines{});
}

TEST_F(AppOpen, TheManagerOutlivesSceneLoadsAndServesTheNextScenes) {
    load("Start");
    seeTheFirstAd();
    ASSERT_TRUE(driver().close());
    load("Place");
    seconds(kLatency + 0.1);
    returnToTheApp();
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::AppOpen);
    EXPECT_EQ(find("AppOpenAdManager").scene(), &host().runtime().keptScene());
}

TEST_F(AppOpen, AnAdThatFailsToPresentIsDroppedSilentlyAndTheNextShowLoads) {
    scene("Menu", std::string(kAdManager) + "," + kAppOpen);
    load("Menu");
    seeTheFirstAd();
    ASSERT_TRUE(driver().close());
    seconds(kLatency + 0.1);
    newLines();
    // The menu's own interstitial request leaves the app-open flag alone.
    ask(&game::AdManagerCalls::ShowInterstialAd);
    frames(1);
    ASSERT_EQ(fullScreen(), FullScreenKind::Interstitial);
    returnToTheApp();
    frames(1);
    EXPECT_EQ(newLines(), Lines{});
    EXPECT_FALSE(manager().adOpen);
    EXPECT_FALSE(*play().appOpen.showing);
    ASSERT_TRUE(driver().close());
    returnToTheApp();
    EXPECT_EQ(newLines(), (Lines{"HandleInterstitialClosed event received", "ad == null"}));
}

// An ad placement asks for an interstitial; with an ad manager it shows, without one the
// request is skipped. Either way the next return shows no app-open ad, the one after does.
struct Placement {
    const char* name;
    bool adManager;
};

class AfterAPlacement : public AppOpen, public ::testing::WithParamInterface<Placement> {};

TEST_P(AfterAPlacement, TheNextReturnShowsNoAppOpenAdAndTheOneAfterDoes) {
    scene("Menu", (GetParam().adManager ? std::string(kAdManager) + "," : "") + kAppOpen);
    scene("Shop", R"({ "prefab": "ad caller" })");
    load("Menu");
    seeTheFirstAd();
    ASSERT_TRUE(driver().close());
    load("Shop");
    seconds(1.1);
    EXPECT_TRUE(play().appOpen.fullScreenAsked);
    if (GetParam().adManager) {
        EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
        ASSERT_TRUE(driver().close());
        frames(1);
    }
    EXPECT_EQ(fullScreen(), std::nullopt);
    newLines();

    returnToTheApp();
    seconds(0.5);
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_FALSE(play().appOpen.fullScreenAsked);
    EXPECT_EQ(newLines(), Lines{});

    returnToTheApp();
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::AppOpen);
}

INSTANTIATE_TEST_SUITE_P(Requests, AfterAPlacement,
                         ::testing::Values(Placement{"Shown", true}, Placement{"Skipped", false}),
                         [](const ::testing::TestParamInfo<Placement>& p) { return p.param.name; });

TEST_F(AppOpen, WhileThePlacementFlagIsSetEveryShowOnlyLogs) {
    load("Start");
    until(1);
    play().appOpen.fullScreenAsked = true;
    until(2.6);
    EXPECT_EQ(newLines(), (Lines{"End Request", "ISShowingAd"}));
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_TRUE(play().appOpen.fullScreenAsked);
}

}  // namespace
}  // namespace adstest
