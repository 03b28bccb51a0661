#include "game/ads/large_banner_while_active.h"

#include "engine/core/runtime.h"
#include "game/ads/large_banner.h"
#include "game/state/play_state.h"

namespace game {

// Before any large-banner script has requested one there is nothing to show or hide.
void LargeBannerWhileActive::onEnable() {
    const LargeBannerState& large = runtime().state<PlayState>().largeBanner;
    if (large.lastRequestedUnit) showLargeBanner(runtime(), *large.lastRequestedUnit);
}

void LargeBannerWhileActive::onDisable() {
    if (runtime().state<PlayState>().largeBanner.lastRequestedUnit) hideLargeBanner(runtime());
}

}  // namespace game
