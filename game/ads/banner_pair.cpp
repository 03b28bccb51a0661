/*
 * Each function reaches the other banner through that class's static view and skips it while the
 * view is null.
 */
#include "game/ads/banner_pair.h"

#include "game/ads/ad_mob.h"
#include "game/ads/ad_settings.h"
#include "game/ads/big_banner.h"

namespace game {

void bannerShown() {
    if (familyProfile() && BigBanner::bannerView) BigBanner::bannerView->hide();
}

void largeBannerShown() {
    if (familyProfile() && AdMob::bannerView) AdMob::bannerView->hide();
}

}  // namespace game
