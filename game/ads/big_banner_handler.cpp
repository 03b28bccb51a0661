#include "game/ads/big_banner_handler.h"

#include "game/ads/big_banner.h"

namespace game {

// Before any large-banner script has started there is nothing to show or hide.
void BigBannerHandler::onEnable() {
    if (BigBanner::instance) BigBanner::instance->bannerBigBannerShow();
}

void BigBannerHandler::onDisable() {
    if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
}

}  // namespace game
