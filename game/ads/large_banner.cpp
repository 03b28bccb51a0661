/*
 * Keeps one large banner in PlayState: a request replaces it, and show and hide act on whatever is
 * there. The script's methods only pass on their runtime and unit, so the banner does not depend
 * on the script staying alive.
 */
#include "game/ads/large_banner.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/ads/banner_pair.h"
#include "game/state/play_state.h"

namespace game {

using engine::adService;

void requestLargeBanner(engine::Runtime& runtime, const std::string& unit) {
    LargeBannerState& large = runtime.state<PlayState>().largeBanner;
    large.lastRequestedUnit = unit;
    // The old banner goes before its pointer is replaced, since afterwards nothing here could
    // reach it to hide it.
    if (large.banner) large.banner->destroy();
    large.banner = engine::adService(runtime).createBanner(unit, engine::AdSize::mediumRectangle(),
                                                           engine::AdPosition::BottomLeft);
    // The handler is static, so a late failure report needs no living script.
    large.banner->loadFailed.subscribe(&LargeBanner::HandleOnAdFailedToLoad);
    large.banner->load(engine::adService(runtime).plainRequest());
    // Works on the new banner, because `large.banner` was already replaced above.
    hideLargeBanner(runtime);
}

void showLargeBanner(engine::Runtime& runtime, const std::string& unit) {
    PlayState& play = runtime.state<PlayState>();
    if (!play.largeBanner.banner) {
        requestLargeBanner(runtime, unit);  // leaves it hidden until the next show
        return;
    }
    play.largeBanner.banner->show();
    largeBannerShown(runtime, play);
}

void hideLargeBanner(engine::Runtime& runtime) {
    LargeBannerState& large = runtime.state<PlayState>().largeBanner;
    if (large.banner) large.banner->hide();
}

void LargeBanner::RequestBanner() {
    requestLargeBanner(runtime(), bannerID);
}

void LargeBanner::bannerBigBannerShow() {
    showLargeBanner(runtime(), bannerID);
}

void LargeBanner::bannerBigBannerHide() {
    hideLargeBanner(runtime());
}

void LargeBanner::HandleOnAdFailedToLoad(const engine::AdError& args) {
    engine::logInfo("HandleFailedToReceiveAd event received with message: " + args.getMessage());
}

}  // namespace game
