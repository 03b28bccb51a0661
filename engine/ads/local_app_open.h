#pragma once
// An app-open ad of the local network, made on the network's thread when its load is
// filled. Shown once; its reports run on the network's thread, with the handlers that
// were subscribed when the ad was shown (or, for the dismissal, closed).

#include <memory>
#include <string>

#include "engine/ads/ad_network_core.h"
#include "engine/ads/ad_service.h"

namespace engine {

class LocalAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    LocalAppOpenAd(std::weak_ptr<AdNetworkCore> core, std::string adUnitId,
                   ScreenOrientation orientation);
    // May run on either thread, wherever the last handle goes: it touches nothing shared.
    ~LocalAppOpenAd() override = default;

    void show() override;
    void destroy() override;

    ScreenOrientation orientation() const { return orientation_; }

private:
    void failToPresent(AdNetworkCore& core, const char* why);
    FullScreenShow onScreen();

    std::weak_ptr<AdNetworkCore> core_;
    std::string adUnitId_;
    ScreenOrientation orientation_;
    bool shown_ = false;  // main loop, like everything below
    bool destroyed_ = false;
};

// Loads an app-open ad: `done` runs on the network thread after the latency.
void loadLocalAppOpen(const std::shared_ptr<AdNetworkCore>& core, const std::string& adUnitId,
                      ScreenOrientation orientation, const AdRequest& request,
                      AppOpenLoadDone done);

}  // namespace engine
