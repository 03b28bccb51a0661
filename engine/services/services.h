#pragma once
// The device and app services a script may use, reached through its runtime rather
// than kept by the script: the front that runs the game sets them for its run, as the
// run's state `runtime.state<Services>()` (an empty set until it does).

#include "engine/services/lifecycle.h"
#include "engine/services/links.h"
#include "engine/services/network.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "engine/services/settings.h"

namespace engine {

struct Services {
    Screen* screen = nullptr;
    LinkOpener* links = nullptr;
    NetworkReachability* network = nullptr;
    Preferences* preferences = nullptr;
    const Settings* settings = nullptr;
    AppLifecycle* lifecycle = nullptr;
};

}  // namespace engine
