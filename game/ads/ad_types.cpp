/*
 * Registers the ad scripts with the engine, so that scene content can name them.
 */
#include "game/ads/ad_types.h"

#include "game/ads/ad_manager.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/ads/interstitial_placement.h"
#include "game/ads/large_banner.h"
#include "game/ads/large_banner_while_active.h"
#include "game/ads/loading_panel.h"
#include "game/ads/parent_gate.h"
#include "game/ads/rewarded_video_lock.h"

namespace game {

void registerAdTypes() {
    // AdManager declares the type name "AdMob", so that is the name by which content finds it, not
    // the class name.
    engine::registerType<AdManager>();
    engine::registerType<AppOpenAdManager>();
    engine::registerType<LoadingPanel>();
    engine::registerType<InterstitialPlacement>();
    engine::registerType<LargeBanner>();
    engine::registerType<LargeBannerWhileActive>();
    engine::registerType<RewardedVideoLock>();
    engine::registerType<ParentGate>();
}

}  // namespace game
