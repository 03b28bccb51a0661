/*
 * Reads both banners from the run's PlayState; a banner not yet created is passed over, so either
 * call may come first.
 */
#include "game/ads/banner_pair.h"

#include "game/ads/ad_settings.h"
#include "game/state/play_state.h"

namespace game {

void bannerShown(engine::Runtime& runtime, PlayState& play) {
    if (familyProfile(runtime) && play.largeBanner.banner) play.largeBanner.banner->hide();
}

void largeBannerShown(engine::Runtime& runtime, PlayState& play) {
    if (familyProfile(runtime) && play.adManager.banner) play.adManager.banner->hide();
}

}  // namespace game
