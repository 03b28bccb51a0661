#pragma once
// Play scripts' hand on the local network: `ad close` is the child's press on the close
// button, `ad reward` lets the rewarded video on screen run to its end (it stays on the
// screen until closed), `ad fill off|on` switches the network's fill.

#include "engine/ads/ad_driver.h"

namespace engine {

class LocalAdNetwork;

class AdPlayDriver final : public AdDriver {
public:
    explicit AdPlayDriver(LocalAdNetwork& network) : network_(network) {}

    bool close() override;
    bool reward() override;
    void setFill(bool fill) override;

private:
    LocalAdNetwork& network_;
};

}  // namespace engine
