#pragma once
// What the ad scripts read from the device and the shipped settings.

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "engine/services/services.h"

namespace game {

// The run's settings; the shipped defaults when its front gave none.
inline const engine::Settings& adSettings(engine::Runtime& runtime) {
    static const engine::Settings defaults;
    const engine::Settings* settings = runtime.state<engine::Services>().settings;
    return settings ? *settings : defaults;
}

inline bool familyProfile(engine::Runtime& runtime) {
    return adSettings(runtime).familyProfile;
}

// A run without a network service ends the handler like any other missing piece.
inline bool networkReachable(engine::Runtime& runtime) {
    const engine::NetworkReachability* network = runtime.state<engine::Services>().network;
    if (!network) throw engine::MissingReference("no network service");
    return network->reachable();
}

}  // namespace game
