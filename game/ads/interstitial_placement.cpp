#include "game/ads/interstitial_placement.h"

#include "engine/core/runtime.h"
#include "game/ads/ad_manager_calls.h"
#include "game/ads/ad_settings.h"
#include "game/state/play_state.h"

namespace game {

// The flag is set even when no interstitial is loaded: the app-open manager then skips
// the next return to the foreground.
void InterstitialPlacement::askForInterstitial() {
    runtime().state<PlayState>().appOpen.fullScreenAsked = true;
    askAdManager(runtime(), &AdManagerCalls::ShowInterstialAd);
}

// The connection is tested once, on activation, not again when the second is over.
void InterstitialPlacement::onEnable() {
    if (networkReachable(runtime())) startRoutine("AskSoon");
}

engine::Routine InterstitialPlacement::AskSoon() {
    co_await engine::wait(1.0);
    askForInterstitial();
}

void InterstitialPlacement::ShowAd() {
    if (networkReachable(runtime())) askForInterstitial();
}

}  // namespace game
