// The ad manager over the local network: its start sequence, the one ad object per
// format that every request replaces, and the run's ads that outlive its scene.

#include "game/ads/ad_manager.h"
#include "ads_fixture.h"

namespace adstest {
namespace {

class AdManager : public AdsTest {
protected:
    AdManager() {
        scene("Menu", kAdManager);
        // A later manager with units of its own: the ones in use say which started last.
        scene("Menu 2", R"({ "prefab": "ad manager", "components": [ { "type": "AdMob",
                             "adPosition": "Bottom", "interstitialID": "menu 2" } ] })");
        scene("Place", "");
        // An ad manager that never starts: its operations are still there by name.
        scene("Asleep", R"({ "name": "AdMob", "active": false,
                             "components": [ { "type": "AdMob" } ] })");
        startGame();
    }
    void send(const char* operation) { host().runtime().sendMessage(find("AdMob"), operation); }
    // The units the scene gave the ad manager on the object.
    game::AdUnits unitsOf(const std::string& path) {
        const auto& m = find(path).getComponent<game::AdManager>();
        return {m.bannerID, m.interstitialID, m.rewardID, m.adPosition};
    }
};

TEST_F(AdManager, StartPreparesOneAdOfEachFormatAndShowsTheBannerOnceLoaded) {
    load("Menu");
    frames(1);
    ASSERT_TRUE(play().adManager.lastStarted);
    EXPECT_EQ(*play().adManager.lastStarted, unitsOf("AdMob"));
    ASSERT_TRUE(play().adManager.banner && play().adManager.interstitial &&
                play().adManager.rewarded);
    EXPECT_FALSE(shown(play().adManager.banner));  // not until it has loaded

    seconds(kLatency);
    EXPECT_TRUE(shown(play().adManager.banner));
    EXPECT_TRUE(play().adManager.interstitial->isLoaded());
    EXPECT_TRUE(play().adManager.rewarded->isLoaded());
    EXPECT_EQ(newLines(), Lines{});
    EXPECT_EQ(fullScreen(), std::nullopt);
}

TEST_F(AdManager, BannerTakesTheFullWidthAtItsPosition) {
    scene("Bottom", R"({ "prefab": "ad manager",
                         "components": [ { "type": "AdMob", "adPosition": "Bottom" } ] })");
    load("Bottom");
    seconds(kLatency + 0.1);
    const auto at =
        ads().screen().bannerOnScreen(dynamic_cast<const void*>(play().adManager.banner.get()));
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, bannerRect(AdSize::fullWidth(), AdPosition::Bottom));
}

TEST_F(AdManager, TwoShowRequestsWithNothingLoadedEachStartANewLoadAndShowNothing) {
    load("Menu");
    frames(1);
    const auto first = play().adManager.interstitial;
    ask(&game::AdManagerCalls::ShowInterstialAd);
    const auto second = play().adManager.interstitial;
    ask(&game::AdManagerCalls::ShowInterstialAd);
    const auto third = play().adManager.interstitial;
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);

    seconds(kLatency + 0.1);
    EXPECT_EQ(fullScreen(), std::nullopt);
    EXPECT_FALSE(first->isLoaded());  // replaced ads are destroyed
    EXPECT_FALSE(second->isLoaded());
    EXPECT_TRUE(third->isLoaded());

    ask(&game::AdManagerCalls::ShowInterstialAd);  // now one is ready
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
    EXPECT_EQ(play().adManager.interstitial, third);
}

TEST_F(AdManager, AClosedInterstitialIsReplacedByAFreshLoad) {
    load("Menu");
    seconds(kLatency + 0.1);
    const auto shownAd = play().adManager.interstitial;
    ask(&game::AdManagerCalls::ShowInterstialAd);
    frames(1);
    ASSERT_TRUE(driver().close());
    frames(1);
    EXPECT_EQ(newLines(), Lines{"HandleInterstitialClosed event received"});
    EXPECT_NE(play().adManager.interstitial, shownAd);
    seconds(kLatency + 0.1);
    EXPECT_TRUE(play().adManager.interstitial->isLoaded());
}

TEST_F(AdManager, FailedLoadsAreLoggedOnceAndNotRetried) {
    ads().setFill(false);
    load("Menu");
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(),
              (Lines{"HandleFailedToReceiveAd event received with message: No fill: no ad to show",
                     "HandleInterstitialFailedToLoad event received with message: No fill: no "
                     "ad to show"}));
    seconds(10);
    EXPECT_EQ(newLines(), Lines{});

    // The banner is not reloaded by a show; the interstitial is, as it is not loaded.
    ask(&game::AdManagerCalls::bannerShow);
    ask(&game::AdManagerCalls::ShowInterstialAd);
    seconds(kLatency + 0.1);
    EXPECT_EQ(newLines(), Lines{"HandleInterstitialFailedToLoad event received with message: "
                                "No fill: no ad to show"});
}

TEST_F(AdManager, ASecondAdManagerReplacesAllThreeAdObjectsAndBecomesTheInstance) {
    load("Menu");
    seconds(kLatency + 0.1);
    const auto firstManager = play().adManager.lastStarted;
    const auto banner = play().adManager.banner;
    const auto interstitial = play().adManager.interstitial;
    const auto rewarded = play().adManager.rewarded;

    load("Menu 2");
    frames(1);
    EXPECT_NE(play().adManager.lastStarted, firstManager);
    EXPECT_EQ(*play().adManager.lastStarted, unitsOf("AdMob"));
    EXPECT_NE(play().adManager.banner, banner);
    EXPECT_NE(play().adManager.interstitial, interstitial);
    EXPECT_NE(play().adManager.rewarded, rewarded);
    EXPECT_FALSE(shown(banner));  // the old strip is gone at once
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(rewarded->isLoaded());

    seconds(kLatency + 0.1);
    EXPECT_TRUE(shown(play().adManager.banner));

    // Asked from a later scene, the second manager's units make the new banner.
    load("Place");
    ask(&game::AdManagerCalls::RequestBanner);
    seconds(kLatency + 0.1);
    EXPECT_EQ(
        ads().screen().bannerOnScreen(dynamic_cast<const void*>(play().adManager.banner.get())),
        bannerRect(AdSize::fullWidth(), AdPosition::Bottom));
}

TEST_F(AdManager, CallsThroughTheInstanceWorkAfterItsSceneIsGone) {
    load("Menu");
    seconds(kLatency + 0.1);
    load("Place");
    frames(1);
    ASSERT_TRUE(play().adManager.lastStarted);
    ask(&game::AdManagerCalls::bannerHide);
    frames(1);
    EXPECT_FALSE(shown(play().adManager.banner));
    ask(&game::AdManagerCalls::bannerShow);
    frames(1);
    EXPECT_TRUE(shown(play().adManager.banner));
    ask(&game::AdManagerCalls::ShowInterstialAd);
    frames(1);
    EXPECT_EQ(fullScreen(), FullScreenKind::Interstitial);
    EXPECT_TRUE(missingReferences().empty());
}

TEST_F(AdManager, BannerShowWithoutABannerMakesOneAndBannerHideDoesNothing) {
    load("Asleep");
    frames(1);
    send("bannerHide");
    EXPECT_FALSE(play().adManager.banner);
    send("bannerShow");
    ASSERT_TRUE(play().adManager.banner);
    EXPECT_FALSE(play().adManager.lastStarted);  // only a start makes an ad manager the instance
    seconds(kLatency + 0.1);
    EXPECT_TRUE(shown(play().adManager.banner));
    EXPECT_TRUE(missingReferences().empty());
}

// The run's ads go with its runtime: the next run has no ad manager until one starts.
TEST_F(AdManager, ANewRunStartsWithNothingOfTheLastOne) {
    load("Menu");
    seconds(kLatency + 0.1);
    play().chosenCharacter = "girl3";
    play().appOpen.fullScreenAsked = true;
    play().rewardTarget = find("AdMob");

    restart();
    load("Place");
    EXPECT_FALSE(play().adManager.lastStarted);
    EXPECT_FALSE(play().adManager.banner);
    EXPECT_EQ(play().chosenCharacter, "");
    EXPECT_FALSE(play().appOpen.fullScreenAsked);
    EXPECT_FALSE(play().rewardTarget.bound());
    ask(&game::AdManagerCalls::bannerShow);  // skipped: no manager has started in this run
    frames(1);
    EXPECT_FALSE(play().adManager.banner);
}

}  // namespace
}  // namespace adstest
