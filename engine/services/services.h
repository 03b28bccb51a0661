#pragma once
// The device and app services a script may use, reached through the engine rather
// than kept by the script: the front that runs the game sets them for its run.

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

    // The services of the running game; a default, empty set when there is none.
    static Services& current();
    static void install(Services* services);
};

}  // namespace engine
