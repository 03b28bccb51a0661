#pragma once
// Whether the network is reachable, as last reported by the platform or the
// headless driver. Read from any thread (the ad network checks it on its own).

#include <atomic>

namespace engine {

class NetworkReachability {
public:
    // Desktop platforms give no cheap signal, so the default is to assume online.
    explicit NetworkReachability(bool reachable = true) : reachable_(reachable) {}

    void setReachable(bool reachable) { reachable_.store(reachable); }
    bool reachable() const { return reachable_.load(); }

private:
    std::atomic<bool> reachable_;
};

}  // namespace engine
