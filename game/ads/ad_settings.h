#pragma once
// What the ad scripts read from the device and the shipped settings.

#include "engine/core/errors.h"
#include "engine/services/services.h"

namespace game {

// The running game's settings; the shipped defaults when no game runs.
inline const engine::Settings& adSettings() {
    static const engine::Settings defaults;
    const engine::Settings* settings = engine::Services::current().settings;
    return settings ? *settings : defaults;
}

inline bool familyProfile() {
    return adSettings().familyProfile;
}

// A run without a network service ends the handler like any other missing piece.
inline bool networkReachable() {
    const engine::NetworkReachability* network = engine::Services::current().network;
    if (!network) throw engine::MissingReference("no network service");
    return network->reachable();
}

}  // namespace game
