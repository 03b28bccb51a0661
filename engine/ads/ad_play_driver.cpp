/*
 * Passes each call straight to the local network or its screen, which decides whether there was
 * anything to do.
 */
#include "engine/ads/ad_play_driver.h"

#include "engine/ads/local_ad_network.h"

namespace engine {

bool AdPlayDriver::close() {
    return network_.screen().close();
}

bool AdPlayDriver::reward() {
    return network_.screen().runVideoToEnd();
}

void AdPlayDriver::setFill(bool fill) {
    network_.setFill(fill);
}

}  // namespace engine
