#pragma once
// A second, large banner (300 x 250, bottom left), loaded hidden at start and shown
// only while a LargeBannerWhileActive's object is active. The banner is the run's, with
// the unit of the script that requested it last, so its handlers show and hide it also
// once that script's scene is gone.

#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/describe.h"
#include "game/ads/ad_settings.h"

namespace engine {
class Runtime;
}

namespace game {

class LargeBanner : public engine::Described<LargeBanner> {
public:
    static constexpr const char* kTypeName = "BigBanner";
    static void describe(engine::TypeBuilder<LargeBanner>& t) {
        t.field("bannerID", &LargeBanner::bannerID);
        t.operation("RequestBanner", &LargeBanner::RequestBanner)
            .operation("bannerBigBannerShow", &LargeBanner::bannerBigBannerShow)
            .operation("bannerBigBannerHide", &LargeBanner::bannerBigBannerHide);
    }

    std::string bannerID;  // empty: the run's settings give it when the script wakes

    void onAwake() override {
        if (bannerID.empty()) bannerID = adSettings(runtime()).largeBannerId;
    }
    void start() override { RequestBanner(); }

    void RequestBanner();
    void bannerBigBannerShow();
    void bannerBigBannerHide();
    static void HandleOnAdFailedToLoad(const engine::AdError& args);
};

// What a large-banner script does, for its ad unit, on the run's large banner.
// A new large banner for `unit`, loaded and hidden; `unit` becomes the last requested.
void requestLargeBanner(engine::Runtime& runtime, const std::string& unit);
// Shows the large banner; without one, requests one for `unit`, left hidden.
void showLargeBanner(engine::Runtime& runtime, const std::string& unit);
void hideLargeBanner(engine::Runtime& runtime);

}  // namespace game
