// The ad manager over the local network: its start sequence, the one ad object per
// format that every request replaces, and class data that outlives its scene.

#include "ads_fixture.h"

namespace adstest {
namespace {

using game::AdMob;

// Starts the game before any scene is loaded, so every test picks its own scene, and class data is
// empty until that scene's first frame.
class AdManager : public AdsTest {
protected:
    AdManager() {
        scene("Menu", kAdManager);
        scene("Menu 2", kAdManager);
        // An ad manager that never starts: its operations are still there by name.
        scene("Asleep", R"({ "name": "AdMob", "active": false,
                             "components": [ { "type": "AdMob" } ] })");
        startGame();
    }
    // Reaches an operation by name on the object itself, which works even while AdMob::instance is
    // empty.
    void send(const char* operation) { host().runtime().sendMessage(find("AdMob"), operation); }
};

TEST_F(AdManager, StartPreparesOneAdOfEachFormatAndShowsTheBannerOnceLoaded) {
    load("Menu");
    frames(1);
    ASSERT_TRUE(AdMob::instance);
    EXPECT_EQ(AdMob::instance.get(), &find("AdMob").getComponent<AdMob>());
    ASSERT_TRUE(AdMob::bannerView && AdMob::interstitial && AdMob::rewardedAd);
    EXPECT_FALSE(shown(AdMob::bannerView));  // not until it has loaded

    // 0.5 s is 30 frames. The requests were made in the frame before, so all three loads are
    // complete by the end of this step.
    seconds(kLatency);
    EXPECT_TRUE(shown(AdMob::bannerView));
    EXPECT_TRUE(AdMob::interstitial->isLoaded());
    EXPECT_TRUE(AdMob::rewardedAd->isLoaded());
    EXPECT_EQ(newLines(), Lines{});
    EXPECT_EQ(fullScreen(), std::nullopt);
}

TEST_F(AdManager, BannerTakesTheFullWidthAtItsPosition) {
    // Written after the game has started, which works because the scene is only asked for by the
    // load below.
    scene("Bottom", R"({ "prefab": "ad manager",
                         "components": [ { "type": "AdMob", "adPosition": "Bottom" } ] })");
    load("Bottom");
    seconds(kLatency + 0.1);
    // The cast to const void* gives the address of the complete object, whichever base class the
    // pointer has, and the screen looks banners up by that address.
    const auto at =
        ads().screen().bannerOnScreen(dynamic_cast<const void*>(AdMob::bannerView.get()));
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, bannerRect(AdSize::fullWidth(), AdPosition::Bottom));
}

TEST_F(AdManager, TwoShowRequestsWithNothingLoadedEachStartANewLoadAndShowNothing) {
    load("Menu");
    frames(1);
    // These copies keep the replaced ads alive, so a new ad cannot reuse an old address and make
    // the comparisons below meaningless.
    const auto first = AdMob::interstitial;
    AdMob::instance->ShowInterstialAd();
    const auto second = AdMob::interstitial;
    AdMob::instance->ShowInterstialAd();
    const auto third = AdMob::interstitial;
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);

    // Only the third load is left to finish. The earlier requests are not remembered, so its
    // completion puts nothing on the screen.
    seconds(kLatency + 0.1);
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_FALSE(first->isLoaded());  // replaced ads are destroyed
    EXPECT_FALSE(second->isLoaded());
    EXPECT_TRUE(third->isLoaded());

    AdMob::instance->ShowInterstialAd();  // now one is ready
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
    // Showing keeps the same object; it is the close that replaces it.
    EXPECT_EQ(AdMob::interstitial, third);
}

TEST_F(AdManager, AClosedInterstitialIsReplacedByAFreshLoad) {
    load("Menu");
    seconds(kLatency + 0.1);
    const auto shownAd = AdMob::interstitial;
    AdMob::instance->ShowInterstialAd();
    frames(1);
    ASSERT_TRUE(driver().close());
    // The network's reports are delivered during a frame, so the handler that logs the close and
    // requests the next ad needs this one.
    frames(1);
    EXPECT_EQ(newLines(), Lines{"HandleInterstitialClosed event received"});
    EXPECT_NE(AdMob::interstitial, shownAd);
    seconds(kLatency + 0.1);
    EXPECT_TRUE(AdMob::interstitial->isLoaded());
}

TEST_F(AdManager, FailedLoadsAreLoggedOnceAndNotRetried) {
    // Must come before the load, as the scene's first frame already makes the requests.
    ads().setFill(false);
    load("Menu");
    seconds(kLatency + 0.1);
    // Three formats are requested but only two lines are expected: the rewarded ad adds none at
    // Info level, the level newLines() collects.
    EXPECT_EQ(newLines(),
              (Lines{"HandleFailedToReceiveAd event received with message: No fill: no ad to show",
                     "HandleInterstitialFailedToLoad event received with message: No fill: no "
                     "ad to show"}));
    // 600 frames are twenty times the latency, so a retry would have logged again. newLines()
    // returns only what came since its last call.
    seconds(10);
    EXPECT_EQ(newLines(), Lines{});

    // The banner is not reloaded by a show; the interstitial is, as it is not loaded.
    AdMob::instance->bannerShow();
    AdMob::instance->ShowInterstialAd();
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"HandleInterstitialFailedToLoad event received with message: "
                                "No fill: no ad to show"});
}

TEST_F(AdManager, ASecondAdManagerReplacesAllThreeAdObjectsAndBecomesTheInstance) {
    load("Menu");
    seconds(kLatency + 0.1);
    // Class data outlives the scene, so the old values are kept here to compare with what the
    // second manager's start puts in their place.
    const auto firstManager = AdMob::instance;
    const auto banner = AdMob::bannerView;
    const auto interstitial = AdMob::interstitial;
    const auto rewarded = AdMob::rewardedAd;

    load("Menu 2");
    frames(1);
    EXPECT_NE(AdMob::instance, firstManager);
    EXPECT_EQ(AdMob::instance.get(), &find("AdMob").getComponent<AdMob>());
    EXPECT_NE(AdMob::bannerView, banner);
    EXPECT_NE(AdMob::interstitial, interstitial);
    EXPECT_NE(AdMob::rewardedAd, rewarded);
    // Checked one frame after the load, before the new banner can have loaded, so neither banner
    // is on the screen at this point.
    EXPECT_FALSE(shown(banner));  // the old strip is gone at once
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(rewarded->isLoaded());

    seconds(kLatency + 0.1);
    EXPECT_TRUE(shown(AdMob::bannerView));
}

TEST_F(AdManager, CallsThroughTheInstanceWorkAfterItsSceneIsGone) {
    scene("Place", "");
    load("Menu");
    seconds(kLatency + 0.1);
    load("Place");
    frames(1);
    ASSERT_TRUE(AdMob::instance);
    AdMob::instance->bannerHide();
    frames(1);
    EXPECT_FALSE(shown(AdMob::bannerView));
    AdMob::instance->bannerShow();
    frames(1);
    EXPECT_TRUE(shown(AdMob::bannerView));
    AdMob::instance->ShowInterstialAd();
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
    // A call through a lost reference would be skipped with a "missing reference:" line in the
    // debug log, so an empty list shows that the calls above really ran.
    EXPECT_TRUE(missingReferences().empty());
}

// The object is inactive, so its start never runs and no ad exists. The operations therefore go by
// name, not through the instance.
TEST_F(AdManager, BannerShowWithoutABannerMakesOneAndBannerHideDoesNothing) {
    load("Asleep");
    frames(1);
    send("bannerHide");
    EXPECT_FALSE(AdMob::bannerView);
    send("bannerShow");
    // No frame has run since the call: bannerShow creates the banner object at once, and only its
    // load takes time.
    ASSERT_TRUE(AdMob::bannerView);
    EXPECT_FALSE(AdMob::instance);  // only a start makes an ad manager the instance
    seconds(kLatency + 0.1);
    EXPECT_TRUE(shown(AdMob::bannerView));
    EXPECT_TRUE(missingReferences().empty());
}

}  // namespace
}  // namespace adstest
