#pragma once
// The local network's interstitial and rewarded video: loaded once, shown once over
// everything, reporting on the main loop. The video rewards when it has run to its
// end; closed early, it does not. Once shown, it stays until the child closes it, even
// when the game destroys it meanwhile.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/ad_network_core.h"
#include "engine/ads/ad_service.h"

namespace engine {

template <class Ad>
class LocalFullScreen final : public Ad, public std::enable_shared_from_this<LocalFullScreen<Ad>> {
public:
    LocalFullScreen(std::weak_ptr<AdNetworkCore> core, std::string adUnitId);
    ~LocalFullScreen() override;

    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_ && !destroyed_; }
    void show() override;
    void destroy() override;

private:
    static constexpr bool kVideo = std::is_same_v<Ad, RewardedAd>;

    void finishLoad(std::uint64_t load, const std::optional<AdError>& error);
    FullScreenShow onScreen();
    // Runs `report` on this ad at the start of the next frame, unless it is gone by then.
    template <class Report>
    void later(AdNetworkCore& core, Report report);
    // The same for what the child did with the ad on screen: it runs even when the ad has
    // been destroyed since.
    template <class Report>
    void shownReport(AdNetworkCore& core, Report report);

    std::weak_ptr<AdNetworkCore> core_;
    std::string adUnitId_;
    std::uint64_t loads_ = 0;
    bool loaded_ = false;
    bool destroyed_ = false;
};

using LocalInterstitial = LocalFullScreen<InterstitialAd>;
using LocalRewarded = LocalFullScreen<RewardedAd>;

extern template class LocalFullScreen<InterstitialAd>;
extern template class LocalFullScreen<RewardedAd>;

}  // namespace engine
