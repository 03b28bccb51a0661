/*
 * Creates, shows and replaces the run's banner, interstitial and rewarded video. An AdManagerCalls
 * carries only a runtime pointer and a set of ad units, while the ads sit in PlayState, so
 * short-lived instances work on the same ads. Starting requests one ad of each format and records
 * the units, which askAdManager uses for callers that have none. Reports arrive through handlers
 * that build a new instance with the same units, and closing an interstitial or rewarded video
 * requests the next one.
 */
#include "game/ads/ad_manager_calls.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/ads/ad_settings.h"
#include "game/ads/banner_pair.h"

namespace game {

using engine::adService;

AdManagerCalls::AdManagerCalls(engine::Runtime& runtime, AdUnits units)
    : runtime_(&runtime), units_(std::move(units)) {}

AdManagerState& AdManagerCalls::ads() const {
    return runtime_->state<PlayState>().adManager;
}

// The instance is a temporary that lasts for this one call. With no units recorded the operation
// is dropped, not kept for later.
void askAdManager(engine::Runtime& runtime, void (AdManagerCalls::*operation)()) {
    const std::optional<AdUnits>& started = runtime.state<PlayState>().adManager.lastStarted;
    if (started) (AdManagerCalls(runtime, *started).*operation)();
}

void AdManagerCalls::start() {
    engine::adService(*runtime_).initialize([](const engine::InitStatus&) {});
    RequesRewardAd();
    RequestBanner();
    RequestInterstitial();
    // Recorded last, so askAdManager uses these units only after all three requests have been
    // made.
    ads().lastStarted = units_;
}

void AdManagerCalls::RequestBanner() {
    AdManagerState& state = ads();
    if (state.banner) state.banner->destroy();
    state.banner = engine::adService(*runtime_).createBanner(
        units_.banner, engine::AdSize::fullWidth(), units_.bannerPosition);
    state.banner->loadFailed.subscribe(handler(&AdManagerCalls::HandleOnAdFailedToLoad));
    state.banner->load(engine::adService(*runtime_).plainRequest());
    // The banner is stored by now, so bannerShow takes its showing path and does not call back
    // here.
    bannerShow();
}

void AdManagerCalls::bannerShow() {
    AdManagerState& state = ads();
    if (!state.banner) {
        RequestBanner();
        return;
    }
    state.banner->show();
    bannerShown(*runtime_, runtime_->state<PlayState>());
}

void AdManagerCalls::bannerHide() {
    if (ads().banner) ads().banner->hide();
}

void AdManagerCalls::RequestInterstitial() {
    AdManagerState& state = ads();
    if (state.interstitial) state.interstitial->destroy();
    state.interstitial = engine::adService(*runtime_).createInterstitial(units_.interstitial);
    // The handlers are attached before load, so a report that comes early still finds them.
    state.interstitial->loadFailed.subscribe(
        handler(&AdManagerCalls::HandleInterstitialFailedToLoad));
    state.interstitial->closed.subscribe(handler(&AdManagerCalls::HandleInterstitialClosed));
    state.interstitialRequest = engine::adService(*runtime_).plainRequest();
    state.interstitial->load(state.interstitialRequest);
}

// With nothing loaded, this replaces the interstitial with a new request and tests it at once. A
// load that completes later counts only for a later call.
bool AdManagerCalls::HasAdmobInterstialAvaible() {
    if (ads().interstitial && ads().interstitial->isLoaded()) return true;
    RequestInterstitial();
    return ads().interstitial->isLoaded();
}

void AdManagerCalls::ShowInterstialAd() {
    if (!familyProfile(*runtime_)) {
        if (HasAdmobInterstialAvaible()) ads().interstitial->show();
        return;
    }
    // The availability test runs even for a refused return: it leaves one loading for the
    // next return.
    const double now = runtime_->time().now;
    const bool show = HasAdmobInterstialAvaible() && ads().cadence.allows(now);
    if (show) ads().interstitial->show();
    // Each return is noted, shown or not. With no ad available the cadence is not asked, and the
    // return is noted with show false.
    ads().cadence.noteReturn(now, show);
}

void AdManagerCalls::RequesRewardAd() {
    AdManagerState& state = ads();
    if (state.rewarded) state.rewarded->destroy();
    state.rewarded = engine::adService(*runtime_).createRewarded(units_.rewarded);
    state.rewarded->showFailed.subscribe(handler(&AdManagerCalls::HandleRewardedAdFailedToShow));
    state.rewarded->rewardEarned.subscribe(handler(&AdManagerCalls::HandleUserEarnedReward));
    state.rewarded->closed.subscribe(handler(&AdManagerCalls::HandleRewardedAdClosed));
    state.rewardedRequest = engine::adService(*runtime_).plainRequest();
    state.rewarded->load(state.rewardedRequest);
}

// When no video is loaded, this shows nothing and only requests one for a later call.
void AdManagerCalls::ShowRewardAd() {
    if (ads().rewarded && ads().rewarded->isLoaded())
        ads().rewarded->show();
    else
        RequesRewardAd();
}

void AdManagerCalls::HandleOnAdFailedToLoad(const engine::AdError& args) {
    engine::logInfo("HandleFailedToReceiveAd event received with message: " + args.getMessage());
}

// Only logs. The next ShowInterstialAd finds nothing loaded and makes the new request.
void AdManagerCalls::HandleInterstitialFailedToLoad(const engine::AdError& args) {
    engine::logInfo("HandleInterstitialFailedToLoad event received with message: " +
                    args.getMessage());
}

void AdManagerCalls::HandleInterstitialClosed() {
    RequestInterstitial();
    engine::logInfo("HandleInterstitialClosed event received");
}

void AdManagerCalls::HandleRewardedAdFailedToShow(const engine::AdError&) {}

void AdManagerCalls::HandleRewardedAdClosed() {
    engine::logInfo("HandleRewardedAdClosed event received");
    RequesRewardAd();
}

// An empty reward target ends the handler before the log line: nothing is delivered.
void AdManagerCalls::HandleUserEarnedReward(const engine::Reward&) {
    runtime_->sendMessage(*runtime_->state<PlayState>().rewardTarget, "VideoWatches");
    engine::logInfo("Reward Granted");
}

}  // namespace game
