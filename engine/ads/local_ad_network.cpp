/*
 * Puts the advertising service's interface over one shared core, which the ads made here are given
 * too. Requests go out through the core's thread, and their main loop reports wait in its queue.
 * physicsStep() empties that queue each frame, so those reports stop coming if it is not called.
 * attach() hooks the core's screen into drawing and input.
 */
#include "engine/ads/local_ad_network.h"

#include "engine/ads/local_app_open.h"
#include "engine/ads/local_banner.h"
#include "engine/ads/local_full_screen.h"
#include "engine/core/log.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
// Far beyond any latency: only a report handler that blocks the network's thread
// gets here, and then the frame goes on without it rather than hang.
constexpr std::chrono::seconds kStepTimeout{10};
}  // namespace

LocalAdNetwork::LocalAdNetwork(const LocalAdOptions& options)
    : core_(std::make_shared<AdNetworkCore>(options)) {}

LocalAdNetwork::~LocalAdNetwork() {
    // The renderer and the event system may outlive this network, and both were given plain
    // pointers to its screen.
    detach();
}

void LocalAdNetwork::attach(const std::shared_ptr<SceneRenderer>& renderer,
                            const std::shared_ptr<EventSystem>& events) {
    // Leaves the former pair first, so the screen is not left hooked into a renderer or event
    // system no longer tracked here. Null pointers simply detach.
    detach();
    renderer_ = renderer;
    events_ = events;
    if (renderer) renderer->addOverlay(&core_->screen);
    if (events) events->setCapture(&core_->screen);
}

void LocalAdNetwork::detach() {
    if (auto r = renderer_.lock()) r->removeOverlay(&core_->screen);
    // A capture that someone else has set since then stays in place.
    if (auto e = events_.lock(); e && e->capture() == &core_->screen) e->setCapture(nullptr);
    renderer_.reset();
    events_.reset();
}

void LocalAdNetwork::initialize(std::function<void(const InitStatus&)> done) {
    AdNetworkCore& core = *core_;
    // A plain reference is enough: the core owns both the thread and the queue that hold these
    // jobs.
    core.offMainLoop([&core, done = std::move(done)] {
        core.onMainLoop([done] {
            if (done) done(InitStatus{});
        });
    });
}

std::shared_ptr<BannerAd> LocalAdNetwork::createBanner(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) {
    return std::make_shared<LocalBanner>(core_, adUnitId, size, position);
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::createInterstitial(const std::string& adUnitId) {
    return std::make_shared<LocalInterstitial>(core_, adUnitId);
}

std::shared_ptr<RewardedAd> LocalAdNetwork::createRewarded(const std::string& adUnitId) {
    return std::make_shared<LocalRewarded>(core_, adUnitId);
}

void LocalAdNetwork::loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                                 const AdRequest& request, AppOpenLoadDone done) {
    loadLocalAppOpen(core_, adUnitId, orientation, request, std::move(done));
}

AdRequest LocalAdNetwork::plainRequest() const {
    if (!core_->options.familyProfile) return {};
    return {.childDirected = true, .maxContentRating = "G"};
}

void LocalAdNetwork::runOnMainLoop(std::function<void()> work) {
    core_->onMainLoop(std::move(work));
}

void LocalAdNetwork::physicsStep(double dt) {
    if (core_->options.clock == NetworkClock::Stepped) {
        // With the default latency of 0.5, a load made at time 0 under frames of 0.125 falls due
        // in the fourth frame, when the sum reaches 0.5.
        clock_ += dt;
        // runDue() stands first in the condition so that it still runs every frame after the
        // single warning has been given.
        if (!core_->thread.runDue(clock_, kStepTimeout) && !warned_) {
            warned_ = true;
            logWarning("ad network: a report is still running; the frame goes on without it");
        }
    }
    // Comes after runDue(), so what the due jobs posted runs in this same frame. With the realtime
    // clock this is the whole step.
    core_->mainLoop.drain();
}

}  // namespace engine
