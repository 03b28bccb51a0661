/*
 * Keeps the process's banner, interstitial and rewarded video in static members and runs the ad
 * operations on them. Starting a manager brings up the service, requests one ad of each format and
 * then publishes the manager as the instance that request forwards to. Report handlers hold a
 * shared pointer to the manager that subscribed them, so its reports never reach a destroyed
 * object. When an interstitial or rewarded video closes, its handler requests a replacement.
 */
#include "game/ads/ad_mob.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/ads/banner_pair.h"
#include "game/ads/rewarded_video_ad_caller.h"

namespace game {

using engine::adService;

void AdMob::describe(engine::TypeBuilder<AdMob>& t) {
    t.field("bannerID", &AdMob::bannerID)
        .field("interstitialID", &AdMob::interstitialID)
        .field("rewardID", &AdMob::rewardID);
    t.field("adPosition", &AdMob::adPosition,
            {{"Top", engine::AdPosition::Top},
             {"Bottom", engine::AdPosition::Bottom},
             {"TopLeft", engine::AdPosition::TopLeft},
             {"TopRight", engine::AdPosition::TopRight},
             {"BottomLeft", engine::AdPosition::BottomLeft},
             {"BottomRight", engine::AdPosition::BottomRight},
             {"Center", engine::AdPosition::Center}});
    t.operation("RequestBanner", &AdMob::RequestBanner)
        .operation("bannerShow", &AdMob::bannerShow)
        .operation("bannerHide", &AdMob::bannerHide)
        .operation("RequestInterstitial", &AdMob::RequestInterstitial)
        .operation("ShowInterstialAd", &AdMob::ShowInterstialAd)
        .operation("RequesRewardAd", &AdMob::RequesRewardAd)
        .operation("ShowRewardAd", &AdMob::ShowRewardAd);
}

void AdMob::request(void (AdMob::*operation)()) {
    if (instance) ((*instance).*operation)();
}

// The manager must already be owned by a shared_ptr: the requests below build handlers with
// shared_from_this, which throws std::bad_weak_ptr otherwise.
void AdMob::start() {
    adService().initialize([](const engine::InitStatus&) {});
    RequesRewardAd();
    RequestBanner();
    RequestInterstitial();
    // Set last, so until the first ads are requested, request still reaches the earlier manager,
    // or none.
    instance = shared_from_this();
}

void AdMob::RequestBanner() {
    // The banner is static, so this may be one that an earlier manager made; the new one takes
    // this manager's unit and position.
    if (bannerView) bannerView->destroy();
    bannerView = adService().createBanner(bannerID, engine::AdSize::fullWidth(), adPosition);
    bannerView->loadFailed.subscribe(handler(&AdMob::HandleOnAdFailedToLoad));
    bannerView->load(adService().plainRequest());
    bannerShow();
}

void AdMob::bannerShow() {
    // RequestBanner ends by calling bannerShow again, this time with a banner stored, so the
    // showing is done there and this call returns.
    if (!bannerView) {
        RequestBanner();
        return;
    }
    bannerView->show();
    bannerShown();
}

void AdMob::bannerHide() {
    if (bannerView) bannerView->hide();
}

void AdMob::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial = adService().createInterstitial(interstitialID);
    // Subscribed before load, so no report from the load can precede its handler.
    interstitial->loadFailed.subscribe(handler(&AdMob::HandleInterstitialFailedToLoad));
    interstitial->closed.subscribe(handler(&AdMob::HandleInterstitialClosed));
    interstitialrequest = adService().plainRequest();
    interstitial->load(interstitialrequest);
}

// The second test follows the new request directly, so it is true only if the load has already
// completed; otherwise the ad serves a later call.
bool AdMob::HasAdmobInterstialAvaible() {
    if (interstitial && interstitial->isLoaded()) return true;
    RequestInterstitial();
    return interstitial->isLoaded();
}

void AdMob::ShowInterstialAd() {
    // Without the family profile the cadence is neither asked nor told: a loaded interstitial is
    // shown at each ask.
    if (!familyProfile()) {
        if (HasAdmobInterstialAvaible()) interstitial->show();
        return;
    }
    // The availability test runs even for a refused return: it leaves one loading for the
    // next return.
    const double now = engine::gameTime();
    // If an ad is loaded but the cadence refuses, show is false, the ad stays loaded, and the
    // return is still noted below.
    const bool show = HasAdmobInterstialAvaible() && cadence.allows(now);
    if (show) interstitial->show();
    cadence.noteReturn(now, show);
}

void AdMob::RequesRewardAd() {
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = adService().createRewarded(rewardID);
    rewardedAd->showFailed.subscribe(handler(&AdMob::HandleRewardedAdFailedToShow));
    rewardedAd->rewardEarned.subscribe(handler(&AdMob::HandleUserEarnedReward));
    rewardedAd->closed.subscribe(handler(&AdMob::HandleRewardedAdClosed));
    requestReward = adService().plainRequest();
    rewardedAd->load(requestReward);
}

// Either shows a loaded video or requests one, never both, so a first call without a video needs a
// second one to show it.
void AdMob::ShowRewardAd() {
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        RequesRewardAd();
}

void AdMob::HandleOnAdFailedToLoad(const engine::AdError& args) {
    engine::logInfo("HandleFailedToReceiveAd event received with message: " + args.getMessage());
}

void AdMob::HandleInterstitialFailedToLoad(const engine::AdError& args) {
    engine::logInfo("HandleInterstitialFailedToLoad event received with message: " +
                    args.getMessage());
}

void AdMob::HandleInterstitialClosed() {
    RequestInterstitial();
    engine::logInfo("HandleInterstitialClosed event received");
}

void AdMob::HandleRewardedAdFailedToShow(const engine::AdError&) {}

// Runs the next request whether or not a reward was earned; the reward has its own handler.
void AdMob::HandleRewardedAdClosed() {
    engine::logInfo("HandleRewardedAdClosed event received");
    RequesRewardAd();
}

// An empty reward target ends the handler before the log line: nothing is delivered.
void AdMob::HandleUserEarnedReward(const engine::Reward&) {
    engine::runtime().sendMessage(*RewardedVideoAdCaller::callBackAdmob, "VideoWatches");
    engine::logInfo("Reward Granted");
}

}  // namespace game
