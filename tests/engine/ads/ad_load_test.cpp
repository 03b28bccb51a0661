// Loads through the real local network and its thread: when they report, why they
// fail, and on which thread each report comes.

#include <chrono>
#include <future>
#include <optional>

#include "ad_fixture.h"
#include "engine/ads/local_app_open.h"

namespace enginetest {
namespace {

// These tests count in frames: seconds() runs 60 to the second, so the latency of 0.5 is 30
// frames.
class AdLoad : public AdTest {};

TEST_F(AdLoad, ReportsInTheFirstFrameAfterTheLatency) {
    auto interstitial = ads->createInterstitial("sample/interstitial");
    journalFullScreen(*interstitial);
    interstitial->load(ads->plainRequest());

    // The latency less one frame is 29 frames, the last point at which nothing may have been
    // reported; the single frame below is the 30th.
    seconds(kLatency - 1.0 / 60);
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_EQ(reports.take(), Lines{});

    frames(1);
    EXPECT_TRUE(interstitial->isLoaded());
    EXPECT_EQ(reports.take(), Lines{"loaded@main"});
}

// The first load would be due at frame 30; the second, started at frame 15, is due at frame 45.
// The empty journal at frame 30 shows that the first was dropped, and the single line at frame 45
// that just one of them reported.
TEST_F(AdLoad, AStartedLoadIsSupersededByTheNextAndSilencedByDestroy) {
    auto rewarded = ads->createRewarded("sample/rewarded");
    journalFullScreen(*rewarded);
    rewarded->load(ads->plainRequest());
    seconds(0.25);
    rewarded->load(ads->plainRequest());  // the first one's outcome no longer counts
    seconds(0.25);
    EXPECT_EQ(reports.take(), Lines{});
    seconds(0.25);
    EXPECT_EQ(reports.take(), Lines{"loaded@main"});

    rewarded->load(ads->plainRequest());
    rewarded->destroy();
    // Twice the latency, so a report that destroy() did not silence would have had time to arrive.
    seconds(1);
    EXPECT_EQ(reports.take(), Lines{});
    EXPECT_FALSE(rewarded->isLoaded());
}

// One way for a load to fail: the state of connection and fill, with the reason expected. `name`
// becomes the suffix of the test's name.
struct FailureCase {
    const char* name;
    bool online;
    bool fill;
    const char* message;
};

class AdLoadFailure : public AdTest, public ::testing::WithParamInterface<FailureCase> {};

// Every format fails the same way, with the reason in its message.
TEST_P(AdLoadFailure, EveryFormatReportsTheReason) {
    // Both settings are made before the first load and stay unchanged, so the three loads below
    // complete under the same conditions.
    online.setReachable(GetParam().online);
    driver.setFill(GetParam().fill);
    const std::string failed = std::string("failed ") + GetParam().message;

    auto banner = ads->createBanner("sample/banner", AdSize::fullWidth(), AdPosition::Top);
    banner->loadFailed.subscribe([this](const AdError& e) { reports.note("banner " + e.message); });
    auto interstitial = ads->createInterstitial("sample/interstitial");
    journalFullScreen(*interstitial);
    banner->load(ads->plainRequest());
    interstitial->load(ads->plainRequest());
    // There is no ad object to subscribe to before an app-open load. Its one callback gets either
    // an ad or an error, and the error is read only when the ad is null.
    ads->loadAppOpen("sample/app-open", ScreenOrientation::Landscape, ads->plainRequest(),
                     [this](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                         reports.note(ad ? "app-open loaded" : "app-open " + error->message);
                     });
    seconds(kLatency);

    // Started last, the app-open load is still noted first: its callback runs directly on the
    // network's thread, while the other two outcomes wait for the main loop, which delivers them
    // in the order the loads started.
    EXPECT_EQ(reports.take(),
              (Lines{"app-open " + std::string(GetParam().message) + "@network",
                     "banner " + std::string(GetParam().message) + "@main", failed + "@main"}));
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(ads->screen().bannerOnScreen(banner.get()));
}

// The third case sets both causes at once and fixes which one wins: the lost connection is
// reported, not the lack of fill.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdLoadFailure,
    ::testing::Values(FailureCase{"offline", false, true, "Network error: no connection"},
                      FailureCase{"no_fill", true, false, "No fill: no ad to show"},
                      FailureCase{"offline_without_fill", false, false,
                                  "Network error: no connection"}),
    [](const auto& param) { return std::string(param.param.name); });

// The network is asked when the load completes, not when it starts.
TEST_F(AdLoad, TheNetworkCountsWhenTheLoadCompletes) {
    auto interstitial = ads->createInterstitial("sample/interstitial");
    journalFullScreen(*interstitial);
    interstitial->load(ads->plainRequest());
    seconds(0.25);
    // Frame 15 of 30: the load began online, yet it must fail because the connection is gone when
    // it completes.
    online.setReachable(false);
    seconds(0.25);
    EXPECT_EQ(reports.take(), Lines{"failed Network error: no connection@main"});

    // A failure does not use the object up: the same interstitial loads again once the connection
    // is back.
    online.setReachable(true);
    interstitial->load(ads->plainRequest());
    seconds(kLatency);
    EXPECT_EQ(reports.take(), Lines{"loaded@main"});
}

// Initialising does not wait for the load latency. One frame is enough, and the handler runs on
// the main thread, unlike an app-open callback.
TEST_F(AdLoad, InitialisingCompletesOnTheMainLoop) {
    ads->initialize(
        [this](const InitStatus& status) { reports.note(status.ready ? "ready" : "not ready"); });
    frames(1);
    EXPECT_EQ(reports.take(), Lines{"ready@main"});
}

// Work handed to the main loop from the network's thread runs at the start of the next
// frame, before the frame's scripts.
TEST_F(AdLoad, AppOpenCompletionComesOffTheMainLoopAndHandsWorkBack) {
    // Assigned only in the closure that the main loop runs, so the test can read it without a
    // lock.
    std::shared_ptr<AppOpenAd> loaded;
    ads->loadAppOpen("sample/app-open", ScreenOrientation::Portrait, ads->plainRequest(),
                     [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                         reports.note(error ? "failed" : "completed");
                         // `ad` is captured by value because the callback's parameter may be gone
                         // by the time the closure runs.
                         ads->runOnMainLoop([&, ad] {
                             loaded = ad;
                             reports.note("stored");
                         });
                     });
    seconds(kLatency);
    EXPECT_EQ(reports.take(), (Lines{"completed@network", "stored@main"}));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<LocalAppOpenAd&>(*loaded).orientation(), ScreenOrientation::Portrait);
}

struct RequestCase {
    const char* name;
    bool familyProfile;
    AdRequest expected;
};

// Uses no runtime fixture, since each case builds a network with its own profile setting.
class AdRequests : public ::testing::TestWithParam<RequestCase> {};

// The family programme's tags ride on every load the game makes.
TEST_P(AdRequests, PlainRequestCarriesTheFamilyTagsWhenTheProfileIsOn) {
    // Declared before the network, which is given its address, so that it is destroyed after it.
    NetworkReachability online;
    LocalAdNetwork ads({.latency = 0,
                        .clock = NetworkClock::Stepped,
                        .familyProfile = GetParam().familyProfile,
                        .network = &online});
    EXPECT_EQ(ads.plainRequest(), GetParam().expected);

    auto banner = ads.createBanner("sample/banner", AdSize::banner(), AdPosition::Bottom);
    banner->load(ads.plainRequest());
    // No frame has run since load(), so the request has to be recorded when the load starts, not
    // when it completes.
    EXPECT_EQ(ads.lastRequest(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdRequests,
    ::testing::Values(RequestCase{"plain", false, {}},
                      RequestCase{
                          "family", true, {.childDirected = true, .maxContentRating = "G"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The window's clock: the outcome waits for the latency in real time, on the network's
// thread, and the main loop runs it once it drains.
TEST(AdRealtimeLoad, CompletesAfterTheLatency) {
    using namespace std::chrono;
    NetworkReachability online;
    LocalAdNetwork ads({.latency = 0.05, .clock = NetworkClock::Realtime, .network = &online});
    auto interstitial = ads.createInterstitial("sample/interstitial");
    // Carries the callback's thread id over to the test's thread and also signals that the
    // callback has run.
    std::promise<std::thread::id> completed;
    ads.loadAppOpen("sample/app-open", ScreenOrientation::Portrait, ads.plainRequest(),
                    [&](std::shared_ptr<AppOpenAd>, std::optional<AdError>) {
                        completed.set_value(std::this_thread::get_id());
                    });
    // A plain bool will do, since the handler runs inside physicsStep() on this thread.
    bool loaded = false;
    interstitial->loaded.subscribe([&] { loaded = true; });
    // Taken before load(), so the time measured cannot come out shorter than the load's own wait
    // of 50 ms.
    const auto start = steady_clock::now();
    interstitial->load(ads.plainRequest());

    // The ten seconds only limit a hang; the reports are expected shortly after the latency.
    ASSERT_TRUE(ads.waitForReports(seconds(10)));
    EXPECT_GE(steady_clock::now() - start, milliseconds(50));
    EXPECT_FALSE(loaded);  // not before the main loop drains
    // No runtime drives frames here, so the step that drains the reports is called by hand.
    ads.physicsStep(0);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(interstitial->isLoaded());

    auto done = completed.get_future();
    // Waiting with a limit before get() turns a callback that never comes into a failure instead
    // of an endless block.
    ASSERT_EQ(done.wait_for(seconds(10)), std::future_status::ready);
    EXPECT_NE(done.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace enginetest
