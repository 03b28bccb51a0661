// Full-screen ads shown over the scene and closed as a child would close them: by a
// press on the close button through the real event system, or by the play driver.

#include <optional>

#include "ad_fixture.h"
#include "engine/ads/ad_layout.h"

namespace enginetest {
namespace {

class AdShow : public AdTest {
protected:
    template <class Ad>
    std::shared_ptr<Ad> loaded(std::shared_ptr<Ad> ad) {
        journalFullScreen(*ad);
        ad->load(ads->plainRequest());
        seconds(kLatency);
        EXPECT_EQ(reports.take(), Lines{"loaded@main"});
        return ad;
    }
    std::shared_ptr<RewardedAd> loadedVideo() {
        auto video = loaded(ads->createRewarded("sample/rewarded"));
        video->rewardEarned.subscribe([this](const Reward& r) {
            reports.note("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        });
        return video;
    }
    void pressClose() { tap(closeButtonRect().centre()); }
};

TEST_F(AdShow, InterstitialOpensAndClosesFromItsCloseButton) {
    auto interstitial = loaded(ads->createInterstitial("sample/interstitial"));
    interstitial->show();
    EXPECT_FALSE(interstitial->isLoaded());  // an ad shows once
    frames(1);
    EXPECT_EQ(reports.take(), Lines{"opened@main"});
    EXPECT_EQ(ads->screen().showing(), FullScreenKind::Interstitial);
    EXPECT_TRUE(ads->busy());  // the window keeps drawing it

    pressClose();
    EXPECT_EQ(ads->screen().showing(), std::nullopt);
    EXPECT_EQ(reports.take(), Lines{"closed@main"});
}

struct ShowFailure {
    const char* name;
    bool loadFirst;
    bool otherAdShowing;
    const char* message;
};

class AdShowFailure : public AdShow, public ::testing::WithParamInterface<ShowFailure> {};

TEST_P(AdShowFailure, ReportsWhyAndShowsNothing) {
    std::shared_ptr<InterstitialAd> other;
    if (GetParam().otherAdShowing) {
        other = loaded(ads->createInterstitial("sample/interstitial"));
        other->show();
        frames(1);
        reports.take();
    }
    auto video = ads->createRewarded("sample/rewarded");
    if (GetParam().loadFirst)
        loaded(video);
    else
        journalFullScreen(*video);
    video->show();
    frames(1);
    EXPECT_EQ(reports.take(), Lines{std::string("show failed ") + GetParam().message + "@main"});
    EXPECT_NE(ads->screen().showing(), FullScreenKind::Rewarded);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdShowFailure,
    ::testing::Values(ShowFailure{"not_loaded", false, false, "The ad is not ready yet"},
                      ShowFailure{"another_showing", true, true, "Another ad is showing"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdShow, RewardedVideoRewardsOnceItHasRunThenCloses) {
    auto video = loadedVideo();
    video->show();
    seconds(kVideo - 0.5);
    EXPECT_EQ(reports.take(), Lines{"opened@main"});
    EXPECT_LT(ads->screen().videoProgress(), 1.0);

    seconds(0.5 + 2.0 / 60);  // drained the frame after the one it ended in
    EXPECT_EQ(reports.take(), Lines{"reward coins 10@main"});
    EXPECT_EQ(ads->screen().showing(), FullScreenKind::Rewarded);  // until the child closes it

    pressClose();
    EXPECT_EQ(reports.take(), Lines{"closed@main"});
}

TEST_F(AdShow, RewardedVideoClosedEarlyGivesNoReward) {
    auto video = loadedVideo();
    video->show();
    seconds(1);
    pressClose();
    seconds(kVideo);
    EXPECT_EQ(reports.take(), (Lines{"opened@main", "closed@main"}));
}

TEST_F(AdShow, PlayDriverRunsTheVideoToItsEndAndCloses) {
    EXPECT_FALSE(driver.close());
    EXPECT_FALSE(driver.reward());

    auto video = loadedVideo();
    video->show();
    frames(1);
    EXPECT_TRUE(driver.reward());
    frames(1);
    EXPECT_TRUE(driver.close());
    frames(1);
    EXPECT_EQ(reports.take(), (Lines{"opened@main", "reward coins 10@main", "closed@main"}));
    EXPECT_FALSE(driver.reward());
}

// The game's ad manager replaces an ad in its own reports: the ad on screen stays until
// the child closes it, and reports what the child did, like a real service's.
TEST_F(AdShow, AnAdDestroyedOnScreenStaysUntilClosedAndStillReports) {
    auto interstitial = loaded(ads->createInterstitial("sample/interstitial"));
    interstitial->show();
    frames(1);
    interstitial->destroy();
    EXPECT_FALSE(interstitial->isLoaded());
    seconds(2);
    EXPECT_EQ(ads->screen().showing(), FullScreenKind::Interstitial);
    EXPECT_TRUE(driver.close());
    frames(1);
    EXPECT_EQ(ads->screen().showing(), std::nullopt);
    EXPECT_EQ(reports.take(), (Lines{"opened@main", "closed@main"}));
}

TEST_F(AdShow, AVideoDroppedByTheGameOnScreenStillRewardsTheChild) {
    auto video = loadedVideo();
    video->show();
    frames(1);
    video->destroy();
    video.reset();
    seconds(kVideo);
    EXPECT_TRUE(driver.close());
    frames(1);
    EXPECT_EQ(reports.take(), (Lines{"opened@main", "reward coins 10@main", "closed@main"}));
}

class AppOpenShow : public AdShow {
protected:
    // Loaded through the network; the completion hands the ad to the main loop.
    std::shared_ptr<AppOpenAd> loadAppOpen() {
        std::shared_ptr<AppOpenAd> stored;
        ads->loadAppOpen("sample/app-open", ScreenOrientation::Landscape, ads->plainRequest(),
                         [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) {
                             ads->runOnMainLoop([&stored, ad] { stored = ad; });
                         });
        seconds(kLatency);
        EXPECT_TRUE(stored);
        stored->presented.subscribe([this] { reports.note("presented"); });
        stored->impressionRecorded.subscribe([this] { reports.note("impression"); });
        stored->paid.subscribe([this](const AdValue& v) { reports.note("paid " + v.currency); });
        stored->dismissed.subscribe([this] { reports.note("dismissed"); });
        stored->failedToPresent.subscribe(
            [this](const AdError& e) { reports.note("failed to present: " + e.message); });
        return stored;
    }
};

TEST_F(AppOpenShow, ReportsComeOffTheMainLoop) {
    auto ad = loadAppOpen();
    ad->show();
    frames(1);
    EXPECT_EQ(reports.take(),
              (Lines{"presented@network", "impression@network", "paid USD@network"}));
    EXPECT_EQ(ads->screen().showing(), FullScreenKind::AppOpen);

    pressClose();  // the press is handled on the main loop, the dismissal reported off it
    EXPECT_EQ(reports.take(), Lines{"dismissed@network"});
}

TEST_F(AppOpenShow, ShowsOnceAndNotOverAnotherAd) {
    auto first = loadAppOpen();
    auto second = loadAppOpen();
    first->show();
    second->show();
    frames(1);
    EXPECT_EQ(reports.take(), (Lines{"presented@network", "impression@network", "paid USD@network",
                                     "failed to present: Another ad is showing@network"}));
    EXPECT_TRUE(driver.close());
    first->show();
    frames(1);
    EXPECT_EQ(reports.take(), (Lines{"dismissed@network",
                                     "failed to present: The ad has been shown already@network"}));
}

// Subscribing is adding, as the app-open manager's repeated subscriptions expect.
TEST_F(AppOpenShow, HandlersSubscribedTwiceRunTwice) {
    auto ad = loadAppOpen();
    ad->dismissed.subscribe([this] { reports.note("dismissed"); });
    ad->show();
    frames(1);
    reports.take();
    EXPECT_TRUE(driver.close());
    frames(1);
    EXPECT_EQ(reports.take(), (Lines{"dismissed@network", "dismissed@network"}));
}

// The screen keeps the ad it shows: the game may let go of it while it is up.
TEST_F(AppOpenShow, AnAdDroppedByTheGameWhileShowingStillDismisses) {
    auto ad = loadAppOpen();
    ad->show();
    ad.reset();
    frames(1);
    reports.take();
    EXPECT_TRUE(driver.close());
    frames(1);
    EXPECT_EQ(reports.take(), Lines{"dismissed@network"});
}

}  // namespace
}  // namespace enginetest
