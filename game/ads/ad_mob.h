#pragma once
// The ad manager: brings up the advertising service and keeps one banner, one
// interstitial and one rewarded video for the whole process. The rest of the game
// reaches it through `instance`.

#include <memory>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/describe.h"
#include "game/ads/ad_settings.h"
#include "game/ads/interstitial_cadence.h"

namespace game {

class AdMob : public engine::Described<AdMob>, public std::enable_shared_from_this<AdMob> {
public:
    static constexpr const char* kTypeName = "AdMob";
    static void describe(engine::TypeBuilder<AdMob>& t);

    std::string bannerID = adSettings().bannerId;
    std::string interstitialID = adSettings().interstitialId;
    std::string rewardID = adSettings().rewardedId;
    engine::AdPosition adPosition = engine::AdPosition::Top;
    engine::AdRequest interstitialrequest;

    // Class data: shared by every ad manager and untouched by scene loads.
    static inline std::shared_ptr<AdMob> instance;  // the ad manager that started last
    static inline std::shared_ptr<engine::BannerAd> bannerView;
    static inline std::shared_ptr<engine::InterstitialAd> interstitial;
    static inline std::shared_ptr<engine::RewardedAd> rewardedAd;
    static inline engine::AdRequest requestReward;
    static inline InterstitialCadence cadence;  // the family profile's returns home

    // Runs `operation` on `instance`; skipped while no ad manager has started.
    static void request(void (AdMob::*operation)());

    void start() override;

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
    // A report handler that keeps this ad manager alive as long as the ad that reports.
    template <class... Args>
    auto handler(void (AdMob::*fn)(const Args&...)) {
        return [self = shared_from_this(), fn](const Args&... args) { ((*self).*fn)(args...); };
    }
};

}  // namespace game
