/*
 * Carries a load to the network's thread and its outcome back, deciding that outcome only once the
 * latency has passed, so a change of connection or fill made while the load waits still counts.
 */
#include "engine/ads/ad_network_core.h"

namespace engine {

AdNetworkCore::AdNetworkCore(const LocalAdOptions& o)
    : options(o), network(o.network), fill(o.fill), screen(o.videoSeconds), thread(o.clock) {}

std::optional<AdError> AdNetworkCore::outcome() const {
    // When the device is offline and fill is off too, the connection error is the one reported.
    if (network && !network->reachable()) return AdError{"Network error: no connection"};
    if (!fill.load()) return AdError{"No fill: no ad to show"};
    return std::nullopt;
}

void AdNetworkCore::fetchOffMainLoop(const AdRequest& request, Outcome done) {
    lastRequest = request;
    thread.post(options.latency, [this, done = std::move(done)] { done(outcome()); });
}

void AdNetworkCore::fetchOnMainLoop(const AdRequest& request, Outcome done) {
    fetchOffMainLoop(request, [this, done = std::move(done)](std::optional<AdError> error) mutable {
        mainLoop.post([done = std::move(done), error] { done(error); });
    });
}

}  // namespace engine
