#pragma once
// A banner of the local network: a strip drawn at its position once loaded, while it
// is not hidden (a new banner is not).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/ad_network_core.h"
#include "engine/ads/ad_service.h"

namespace engine {

class LocalBanner final : public BannerAd, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(std::weak_ptr<AdNetworkCore> core, std::string adUnitId, AdSize size,
                AdPosition position);
    ~LocalBanner() override;

    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

private:
    void finishLoad(std::uint64_t load, const std::optional<AdError>& error);
    void updateScreen();

    std::weak_ptr<AdNetworkCore> core_;
    std::string adUnitId_;
    std::uint64_t loads_ = 0;  // only the latest load's outcome counts
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
