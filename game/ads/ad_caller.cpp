#include "game/ads/ad_caller.h"

#include "game/ads/ad_mob.h"
#include "game/ads/ad_settings.h"
#include "game/ads/app_open_ad_manager.h"

namespace game {

namespace {

// The flag is set even when no interstitial is loaded: the app-open manager then skips
// the next return to the foreground.
void askForInterstitial() {
    AppOpenAdManager::isInterstialAdPresent = true;
    AdMob::request(&AdMob::ShowInterstialAd);
}

}  // namespace

// The connection is tested once, on activation, not again when the second is over.
void AdCaller::onEnable() {
    if (networkReachable()) startRoutine("AskSoon");
}

engine::Routine AdCaller::AskSoon() {
    co_await engine::wait(1.0);
    askForInterstitial();
}

void AdCaller::ShowAd() {
    if (networkReachable()) askForInterstitial();
}

}  // namespace game
