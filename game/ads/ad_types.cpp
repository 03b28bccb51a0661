/*
 * Gathers the headers of the eight advertising scripts so that one call hands each class to the
 * engine's type registry; a new script needs both its include and its line here before scenes can
 * name it.
 */
#include "game/ads/ad_types.h"

#include "game/ads/ad_caller.h"
#include "game/ads/ad_mob.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/ads/big_banner.h"
#include "game/ads/big_banner_handler.h"
#include "game/ads/loading.h"
#include "game/ads/parent_gate.h"
#include "game/ads/rewarded_video_ad_caller.h"

namespace game {

void registerAdTypes() {
    engine::registerType<AdMob>();
    engine::registerType<AppOpenAdManager>();
    engine::registerType<loading>();
    engine::registerType<AdCaller>();
    engine::registerType<BigBanner>();
    engine::registerType<BigBannerHandler>();
    engine::registerType<RewardedVideoAdCaller>();
    engine::registerType<ParentGate>();
}

}  // namespace game
