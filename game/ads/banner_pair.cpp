#include "game/ads/banner_pair.h"

#include "game/ads/ad_settings.h"
#include "game/state/play_state.h"

namespace game {

void bannerShown(PlayState& play) {
    if (familyProfile() && play.largeBanner.banner) play.largeBanner.banner->hide();
}

void largeBannerShown(PlayState& play) {
    if (familyProfile() && play.adManager.banner) play.adManager.banner->hide();
}

}  // namespace game
