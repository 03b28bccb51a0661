/*
 * Creates, loads, shows and hides the large banner through one static view, which each new request
 * replaces.
 */
#include "game/ads/big_banner.h"

#include "engine/core/log.h"
#include "game/ads/banner_pair.h"

namespace game {

using engine::adService;

void BigBanner::RequestBanner() {
    instance = shared_from_this();
    // The view outlives scene loads, so a script that starts in a later scene finds the old banner
    // here and destroys it before making its own.
    if (bannerView) bannerView->destroy();
    bannerView = adService().createBanner(bannerID, engine::AdSize::mediumRectangle(),
                                          engine::AdPosition::BottomLeft);
    bannerView->loadFailed.subscribe(
        [self = shared_from_this()](const engine::AdError& e) { self->HandleOnAdFailedToLoad(e); });
    bannerView->load(adService().plainRequest());
    // Hidden as soon as the load is asked for, so the banner waits off screen until
    // `bannerBigBannerShow` is called.
    bannerBigBannerHide();
}

void BigBanner::bannerBigBannerShow() {
    if (!bannerView) {
        RequestBanner();  // leaves it hidden until the next show
        return;
    }
    bannerView->show();
    largeBannerShown();
}

void BigBanner::bannerBigBannerHide() {
    if (bannerView) bannerView->hide();
}

void BigBanner::HandleOnAdFailedToLoad(const engine::AdError& args) {
    engine::logInfo("HandleFailedToReceiveAd event received with message: " + args.getMessage());
}

}  // namespace game
