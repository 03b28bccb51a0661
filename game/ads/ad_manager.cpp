/*
 * Offers the ad operations to scene content and forwards each one to an AdManagerCalls built for
 * that single call. On waking, the script fills its empty ad units from the run's settings; its
 * start then requests the first ads. It holds no ad itself, since the ads belong to the run's
 * state.
 */
#include "game/ads/ad_manager.h"

namespace game {

void AdManager::describe(engine::TypeBuilder<AdManager>& t) {
    t.field("bannerID", &AdManager::bannerID)
        .field("interstitialID", &AdManager::interstitialID)
        .field("rewardID", &AdManager::rewardID);
    t.field("adPosition", &AdManager::adPosition,
            {{"Top", engine::AdPosition::Top},
             {"Bottom", engine::AdPosition::Bottom},
             {"TopLeft", engine::AdPosition::TopLeft},
             {"TopRight", engine::AdPosition::TopRight},
             {"BottomLeft", engine::AdPosition::BottomLeft},
             {"BottomRight", engine::AdPosition::BottomRight},
             {"Center", engine::AdPosition::Center}});
    t.operation("RequestBanner", &AdManager::RequestBanner)
        .operation("bannerShow", &AdManager::bannerShow)
        .operation("bannerHide", &AdManager::bannerHide)
        .operation("RequestInterstitial", &AdManager::RequestInterstitial)
        .operation("ShowInterstialAd", &AdManager::ShowInterstialAd)
        .operation("RequesRewardAd", &AdManager::RequesRewardAd)
        .operation("ShowRewardAd", &AdManager::ShowRewardAd);
}

// Built from the fields as they are now, so a changed unit or position takes effect with the next
// operation that creates an ad.
AdManagerCalls AdManager::calls() const {
    return {runtime(), {bannerID, interstitialID, rewardID, adPosition}};
}

// Each unit is decided on its own: one set by scene content wins, and only an empty one is
// replaced. This has to come before start, which requests ads with these units.
void AdManager::onAwake() {
    const engine::Settings& settings = adSettings(runtime());
    if (bannerID.empty()) bannerID = settings.bannerId;
    if (interstitialID.empty()) interstitialID = settings.interstitialId;
    if (rewardID.empty()) rewardID = settings.rewardedId;
}

void AdManager::start() {
    calls().start();
}

void AdManager::RequestBanner() {
    calls().RequestBanner();
}
void AdManager::bannerShow() {
    calls().bannerShow();
}
void AdManager::bannerHide() {
    calls().bannerHide();
}
void AdManager::RequestInterstitial() {
    calls().RequestInterstitial();
}
void AdManager::ShowInterstialAd() {
    calls().ShowInterstialAd();
}
void AdManager::RequesRewardAd() {
    calls().RequesRewardAd();
}
void AdManager::ShowRewardAd() {
    calls().ShowRewardAd();
}

}  // namespace game
