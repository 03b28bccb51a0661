#pragma once
// What the ad manager does, for one set of ad units, on the run's ads (PlayState): one
// banner, one interstitial and one rewarded video, each request replacing the last. An ad
// manager script runs it with its own units; the rest of the game runs it with those of
// the manager that started last, which keep working after that manager's scene is gone.

#include "engine/ads/ad_service.h"
#include "game/state/play_state.h"

namespace engine {
class Runtime;
}

namespace game {

class AdManagerCalls {
public:
    AdManagerCalls(engine::Runtime& runtime, AdUnits units);

    // Brings up the service, makes one ad of each format and becomes the last started.
    void start();

    void RequestBanner();
    void bannerShow();
    void bannerHide();
    void RequestInterstitial();
    bool HasAdmobInterstialAvaible();
    // Every ask is a return home; with the family profile the cadence may refuse it.
    void ShowInterstialAd();
    void RequesRewardAd();
    void ShowRewardAd();

    void HandleOnAdFailedToLoad(const engine::AdError& args);
    void HandleInterstitialFailedToLoad(const engine::AdError& args);
    void HandleInterstitialClosed();
    void HandleRewardedAdFailedToShow(const engine::AdError& args);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::Reward& reward);

private:
    AdManagerState& ads() const;

    // A report handler: the same units on the same run. The reports of these formats come
    // on the main loop, during the run's frames.
    template <class... Args>
    auto handler(void (AdManagerCalls::*fn)(const Args&...)) const {
        return [runtime = runtime_, units = units_, fn](const Args&... args) {
            (AdManagerCalls(*runtime, units).*fn)(args...);
        };
    }

    engine::Runtime* runtime_;
    AdUnits units_;
};

// Runs `operation` for the ad manager that started last; skipped while none has.
void askAdManager(engine::Runtime& runtime, void (AdManagerCalls::*operation)());

}  // namespace game
