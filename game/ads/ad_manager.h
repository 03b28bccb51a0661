#pragma once
// The ad manager: brings up the advertising service when it starts and keeps one
// banner, one interstitial and one rewarded video for the run (AdManagerCalls). The
// rest of the game asks it for ads through askAdManager(), which keeps working after
// the manager's own scene is gone: what it needs is the run's, not the script's.

#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/describe.h"
#include "game/ads/ad_manager_calls.h"
#include "game/ads/ad_settings.h"

namespace game {

class AdManager : public engine::Described<AdManager> {
public:
    static constexpr const char* kTypeName = "AdMob";
    static void describe(engine::TypeBuilder<AdManager>& t);

    // What content leaves empty comes from the run's settings when the script wakes.
    std::string bannerID;
    std::string interstitialID;
    std::string rewardID;
    engine::AdPosition adPosition = engine::AdPosition::Top;

    void onAwake() override;
    void start() override;

    // Scene content may call these on a manager that never started: they run with its
    // own units on the run's ads.
    void RequestBanner();
    void bannerShow();
    void bannerHide();
    void RequestInterstitial();
    void ShowInterstialAd();
    void RequesRewardAd();
    void ShowRewardAd();

private:
    AdManagerCalls calls() const;
};

}  // namespace game
