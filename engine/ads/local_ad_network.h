#pragma once
// The local ad network: the advertising service of this engine. Loads are decided on
// the network's own thread after a latency, failing without a network connection or
// without fill; what it shows is drawn over the scene and takes presses first.
//
// As an engine system it takes the first turn of every frame: with the stepped clock
// it moves the network's clock by the frame's time and waits for the loads that fell
// due, then it runs the work handed to the main loop. So with simulated time a load
// made at t reports in the first frame at or after t + latency, every run alike.

#include <chrono>
#include <memory>

#include "engine/ads/ad_network_core.h"
#include "engine/ads/ad_service.h"
#include "engine/core/system.h"

namespace engine {

class EventSystem;
class SceneRenderer;

class LocalAdNetwork final : public AdService, public System {
public:
    // Becomes the running advertising service until destroyed.
    explicit LocalAdNetwork(const LocalAdOptions& options = {});
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    // Draws over the renderer's scene and takes the event system's presses first, as
    // long as both live.
    void attach(const std::shared_ptr<SceneRenderer>& renderer,
                const std::shared_ptr<EventSystem>& events);

    void initialize(std::function<void(const InitStatus&)> done) override;
    std::shared_ptr<BannerAd> createBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnitId) override;
    void loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, AppOpenLoadDone done) override;
    AdRequest plainRequest() const override;
    void runOnMainLoop(std::function<void()> work) override;

    // The first phase a system has in a frame.
    void physicsStep(double dt) override;
    void advance(double dt) override { core_->screen.advance(dt); }
    bool busy() const override { return core_->screen.showing().has_value(); }

    AdScreen& screen() { return core_->screen; }
    const AdScreen& screen() const { return core_->screen; }
    void setFill(bool fill) { core_->fill.store(fill); }
    // The request of the latest load.
    const AdRequest& lastRequest() const { return core_->lastRequest; }
    // Realtime clock: waits until the network hands the main loop something to run.
    bool waitForReports(std::chrono::milliseconds timeout) {
        return core_->mainLoop.waitForWork(timeout);
    }

private:
    void detach();

    std::shared_ptr<AdNetworkCore> core_;
    std::weak_ptr<SceneRenderer> renderer_;
    std::weak_ptr<EventSystem> events_;
    double clock_ = 0;  // stepped clock: the sum of the frames' times
    bool warned_ = false;
};

}  // namespace engine
