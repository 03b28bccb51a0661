#pragma once
// A second, large banner (300 x 250, bottom left), loaded hidden at start and shown
// only while a BigBannerHandler's object is active.

#include <memory>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/describe.h"
#include "game/ads/ad_settings.h"

namespace game {

class BigBanner : public engine::Described<BigBanner>,
                  public std::enable_shared_from_this<BigBanner> {
public:
    static constexpr const char* kTypeName = "BigBanner";
    static void describe(engine::TypeBuilder<BigBanner>& t) {
        t.field("bannerID", &BigBanner::bannerID);
        t.operation("RequestBanner", &BigBanner::RequestBanner)
            .operation("bannerBigBannerShow", &BigBanner::bannerBigBannerShow)
            .operation("bannerBigBannerHide", &BigBanner::bannerBigBannerHide);
    }

    std::string bannerID = adSettings().largeBannerId;

    // Class data, untouched by scene loads.
    static inline std::shared_ptr<BigBanner> instance;  // requested the large banner last
    static inline std::shared_ptr<engine::BannerAd> bannerView;

    void start() override { RequestBanner(); }

    void RequestBanner();
    void bannerBigBannerShow();
    void bannerBigBannerHide();
    void HandleOnAdFailedToLoad(const engine::AdError& args);
};

}  // namespace game
