#pragma once
// What the local network's ads share with the network: its settings, the fill switch,
// the queue to the main loop, the screen, and the network's thread. Ads hold it weakly,
// so an ad kept in class data outlives the network harmlessly.

#include <atomic>
#include <functional>
#include <optional>

#include "engine/ads/ad_screen.h"
#include "engine/ads/ad_types.h"
#include "engine/ads/main_loop_queue.h"
#include "engine/ads/network_thread.h"
#include "engine/services/network.h"

namespace engine {

struct LocalAdOptions {
    double latency = 0.5;     // seconds from a load to its outcome
    double videoSeconds = 5;  // how long a rewarded video runs before it rewards
    NetworkClock clock = NetworkClock::Realtime;
    bool fill = true;            // false: every load fails for want of an ad
    bool familyProfile = false;  // requests carry the family programme's tags
    // Whether the device is online; nullptr: always online.
    const NetworkReachability* network = nullptr;
};

class AdNetworkCore {
public:
    using Outcome = std::function<void(std::optional<AdError> error)>;

    explicit AdNetworkCore(const LocalAdOptions& options);

    // Main loop: after the latency the network decides, on its thread, whether the load
    // is filled, and hands `done` its outcome there (off the main loop) or on the main
    // loop at the start of the next frame.
    void fetchOffMainLoop(const AdRequest& request, Outcome done);
    void fetchOnMainLoop(const AdRequest& request, Outcome done);

    // Runs on the network thread: nothing on the main loop waits for it.
    void offMainLoop(std::function<void()> work) { thread.post(0, std::move(work)); }
    void onMainLoop(std::function<void()> work) { mainLoop.post(std::move(work)); }

    const LocalAdOptions options;
    const NetworkReachability* const network;  // read on the network thread
    std::atomic<bool> fill;
    AdRequest lastRequest;  // main loop
    AdScreen screen;        // main loop
    MainLoopQueue mainLoop;
    NetworkThread thread;  // last: joined before what its jobs use goes

private:
    std::optional<AdError> outcome() const;  // network thread
};

}  // namespace engine
