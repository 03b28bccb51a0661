// Where the game asks for ads: the loading panel over a new scene, the interstitial
// placement, and the large banner with its handlers.

#include "ads_fixture.h"
#include "game/ads/large_banner.h"

namespace adstest {
namespace {

// Loads small scenes holding one ad placement each, then moves game time and compares what is on
// screen with the state that play() reports. Tests that need a loaded banner and interstitial pass
// through fromTheMenu first, because the ad manager is in the menu scene and its ads stay
// available after the next load. The derived fixtures add their own scenes once this one has
// started the game, so a scene can be registered at any point before it is loaded. Time limits are
// checked just before and just after they pass.
class Placements : public AdsTest {
protected:
    Placements() {
        scene("Menu", kAdManager);
        scene("Floor", canvas(R"({ "prefab": "loading panel" })"));
        startGame();
    }
    // The start menu has run long enough for its banner and interstitial to load.
    void fromTheMenu() {
        load("Menu");
        seconds(kLatency + 0.1);
        // A failed ASSERT returns from this helper alone, and the calling test carries on with its
        // own checks.
        ASSERT_TRUE(shown(play().adManager.banner));
    }
    void setActive(const std::string& path, bool active) {
        find(path).setActive(active);
        // The frame lets components react to the change before the test looks at the result.
        frames(1);
    }
};

TEST_F(Placements, TheLoadingPanelCoversTheSceneAndHidesTheBannerForFiveSeconds) {
    fromTheMenu();
    load("Floor");
    frames(1);
    // Taken one frame after the load. The checks at 4.9 and 5.05 seconds from here enclose the
    // five-second limit, with a little room for the length of a frame.
    const double started = gameTime();
    EXPECT_FALSE(shown(play().adManager.banner));
    EXPECT_TRUE(find("Canvas/Loading/Panel").activeSelf());

    until(started + 4.9);
    EXPECT_FALSE(shown(play().adManager.banner));
    EXPECT_TRUE(find("Canvas/Loading/Panel").activeSelf());

    until(started + 5.05);
    EXPECT_TRUE(shown(play().adManager.banner));
    EXPECT_FALSE(find("Canvas/Loading/Panel").activeSelf());
    EXPECT_TRUE(missingReferences().empty());
}

// The menu is never loaded here, so there is no banner to hide or bring back. The panel must still
// close, and nothing may be recorded as a missing reference.
TEST_F(Placements, WithoutAnAdManagerThePanelStillGoesAfterFiveSeconds) {
    load("Floor");
    seconds(5.1);
    EXPECT_FALSE(find("Canvas/Loading/Panel").activeSelf());
    EXPECT_FALSE(play().adManager.banner);
    EXPECT_TRUE(missingReferences().empty());
}

TEST_F(Placements, AMissingPanelStopsTheRoutineBeforeTheBannerReturns) {
    // The component has no panel to work on. The banner still being hidden after 5.1 seconds shows
    // that the routine hides it first and handles the panel before bringing it back; the missing
    // panel ends the routine between the two and is recorded once.
    scene("Bare", R"({ "name": "Loading", "components": [ { "type": "loading" } ] })");
    fromTheMenu();
    load("Bare");
    seconds(5.1);
    EXPECT_FALSE(shown(play().adManager.banner));
    EXPECT_EQ(missingReferences().size(), 1u);
}

// The placement asks 1 s after it becomes active, if the device was online then.
class InterstitialPlacement : public Placements {
protected:
    // The placement starts inactive so that each test picks the moment its one-second wait begins,
    // and can set the network state before that.
    InterstitialPlacement() { scene("Shop", R"({ "prefab": "ad caller", "active": false })"); }
};

TEST_F(InterstitialPlacement, AsksOneSecondAfterItBecomesActive) {
    fromTheMenu();
    load("Shop");
    setActive("AdCaller", true);
    seconds(0.9);
    EXPECT_EQ(fullScreen(), std::nullopt);
    // The flag must still be clear at 0.9 seconds: it is set with the ask itself, not when the
    // placement becomes active.
    EXPECT_FALSE(play().appOpen.fullScreenAsked);
    seconds(0.2);
    EXPECT_TRUE(play().appOpen.fullScreenAsked);
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
}

TEST_F(InterstitialPlacement, OfflineOnActivationItAsksForNothingUntilActivatedAgain) {
    fromTheMenu();
    load("Shop");
    setOnline(false);
    setActive("AdCaller", true);
    seconds(0.2);
    // Back online after 0.2 seconds, well before the one-second ask would be due, and still
    // nothing comes. The network is checked at activation and not again later, so a fresh
    // activation is needed.
    setOnline(true);
    seconds(2);
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_FALSE(play().appOpen.fullScreenAsked);

    setActive("AdCaller", false);
    setActive("AdCaller", true);
    seconds(1.1);
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
}

TEST_F(InterstitialPlacement, TheFlagIsSetEvenWhenNoInterstitialIsReady) {
    fromTheMenu();
    // The interstitial loaded in the menu would otherwise show. Turning fill off and then
    // requesting again leaves the ad manager with one that has nothing to show.
    ads().setFill(false);
    ask(&game::AdManagerCalls::RequestInterstitial);  // replaced by one that will not fill
    seconds(kLatency + 0.1);
    load("Shop");
    setActive("AdCaller", true);
    seconds(1.1);
    EXPECT_TRUE(play().appOpen.fullScreenAsked);
    EXPECT_EQ(fullScreen(), std::nullopt);
}

struct ShowAdCase {
    const char* name;
    bool online;
    bool asks;
};

class ShowAd : public InterstitialPlacement, public ::testing::WithParamInterface<ShowAdCase> {};

// Through a button bound to the placement's "ShowAd", as scene content calls it.
TEST_P(ShowAd, AsksAtOnceOnlyWhileOnline) {
    // Registering "Shop" again replaces the fixture's scene of that name. The placement stays
    // inactive throughout, so its timed ask cannot be what sets the flag; the button's call
    // reaches it all the same.
    scene("Shop", canvas(R"({ "name": "ask", "components": [
        { "type": "Image" },
        { "type": "Button", "onClick": [ { "target": "AdCaller", "call": "ShowAd" } ] } ] })") +
                      R"(, { "prefab": "ad caller", "active": false })");
    fromTheMenu();
    load("Shop");
    setOnline(GetParam().online);
    click("Canvas/ask");
    EXPECT_EQ(play().appOpen.fullScreenAsked, GetParam().asks);
    EXPECT_EQ(fullScreen(),
              GetParam().asks ? std::optional(FullScreenKind::Interstitial) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Network, ShowAd,
                         ::testing::Values(ShowAdCase{"Online", true, true},
                                           ShowAdCase{"Offline", false, false}),
                         [](const ::testing::TestParamInfo<ShowAdCase>& p) {
                             return p.param.name;
                         });

// The large banner in a scene with a panel that shows it while the panel is open.
class LargeBanner : public Placements {
protected:
    // The two scenes reverse the order of events. In "Shop" the banner starts first and its
    // handler waits in a closed panel; in "Early" the handler is active from the load while the
    // banner object is still inactive.
    LargeBanner() {
        scene("Shop", R"({ "prefab": "big banner" },
                         { "name": "Panel", "active": false,
                           "children": [ { "prefab": "big banner handler" } ] })");
        scene("Early", R"({ "prefab": "big banner", "active": false },
                          { "name": "Panel", "children": [ { "prefab": "big banner handler" } ] })");
    }
};

TEST_F(LargeBanner, LoadsHiddenAndFollowsItsHandlersPanel) {
    load("Shop");
    seconds(kLatency + 0.1);
    ASSERT_TRUE(play().largeBanner.banner);
    EXPECT_EQ(play().largeBanner.lastRequestedUnit,
              find("BigBanner").getComponent<game::LargeBanner>().bannerID);
    EXPECT_FALSE(shown(play().largeBanner.banner));

    setActive("Panel", true);
    // The dynamic_cast to const void* gives the address of the complete object, so the lookup does
    // not depend on which base class the pointer is held through.
    const auto at =
        ads().screen().bannerOnScreen(dynamic_cast<const void*>(play().largeBanner.banner.get()));
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, bannerRect(AdSize::mediumRectangle(), AdPosition::BottomLeft));

    setActive("Panel", false);
    EXPECT_FALSE(shown(play().largeBanner.banner));
}

TEST_F(LargeBanner, AHandlerActiveBeforeAnyLargeBannerStartedDoesNothing) {
    load("Early");
    frames(1);
    EXPECT_FALSE(play().largeBanner.lastRequestedUnit);
    setActive("BigBanner", true);
    seconds(kLatency + 0.1);
    EXPECT_FALSE(shown(play().largeBanner.banner));  // requested hidden, and stays so

    // The handler acts when it becomes active, and its first activation came before there was a
    // banner. Closing and opening the panel gives it a second chance.
    setActive("Panel", false);
    setActive("Panel", true);
    EXPECT_TRUE(shown(play().largeBanner.banner));
    EXPECT_TRUE(missingReferences().empty());
}

TEST_F(LargeBanner, AFailedLoadIsLoggedOnce) {
    ads().setFill(false);
    load("Shop");
    // Five seconds leave room for a repeated attempt, which would add a second line to the log and
    // fail the comparison.
    seconds(5);
    EXPECT_EQ(newLines(),
              Lines{"HandleFailedToReceiveAd event received with message: No fill: no ad to show"});
}

TEST_F(LargeBanner, ANewRequestReplacesTheLargeBannerAndOutlivesItsScene) {
    scene("Shop 2", R"({ "prefab": "big banner",
                         "components": [ { "type": "BigBanner", "bannerID": "shop 2" } ] })");
    scene("Hall", R"({ "name": "Panel", "children": [ { "prefab": "big banner handler" } ] })");
    load("Shop");
    seconds(kLatency + 0.1);
    // Keeping the first banner lets the test ask later whether it has left the screen, even though
    // the game state then points to its replacement.
    const auto first = play().largeBanner.banner;
    setActive("Panel", true);
    load("Shop 2");
    frames(1);
    EXPECT_NE(play().largeBanner.banner, first);
    EXPECT_FALSE(shown(first));
    EXPECT_EQ(play().largeBanner.lastRequestedUnit, "shop 2");

    // A later scene's handler shows and hides the banner that its scene never requested.
    seconds(kLatency + 0.1);
    load("Hall");
    frames(1);
    EXPECT_TRUE(shown(play().largeBanner.banner));
    setActive("Panel", false);
    EXPECT_FALSE(shown(play().largeBanner.banner));
    EXPECT_TRUE(missingReferences().empty());
}

}  // namespace
}  // namespace adstest
