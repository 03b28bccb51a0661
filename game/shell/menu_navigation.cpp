#include "game/shell/menu_navigation.h"

#include <array>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "engine/services/services.h"
#include "game/ads/ad_manager_calls.h"
#include "game/ads/parent_gate.h"
#include "game/shell/pressed_button.h"

namespace game {

namespace {

// A place link bears the name of the scene it loads.
constexpr std::array<const char*, 6> kPlaces = {"Cafe-scene", "Music-scene", "Park scene",
                                                "Room-scene", "theater",     "Staue Scene"};

// A run without device services ends the handler like any other missing piece.
template <class T>
T& service(T* installed, const char* what) {
    if (!installed) throw engine::MissingReference(std::string("no ") + what + " service");
    return *installed;
}

void openStore(engine::Runtime& runtime, engine::StorePage page) {
    engine::Services& services = runtime.state<engine::Services>();
    engine::openStoreLink(service(services.links, "link"), service(services.settings, "settings"),
                          page);
}

}  // namespace

void MenuNavigation::start() {
    service(runtime().state<engine::Services>().screen, "screen").setResolution(1280, 720, true);
}

void MenuNavigation::OnBtnCLick() {
    if (pressed(runtime(), "play")) loadScene("Selection");
    if (pressed(runtime(), "rate") && parentGateOpen(runtime()))
        openStore(runtime(), engine::StorePage::AppPage);
    if (pressed(runtime(), "more") && parentGateOpen(runtime()))
        openStore(runtime(), engine::StorePage::DeveloperPage);
    if (pressed(runtime(), "Selection")) {
        loadScene("Selection");
        askAdManager(runtime(), &AdManagerCalls::ShowInterstialAd);
    }
    for (const char* place : kPlaces)
        if (pressed(runtime(), place)) loadScene(place);
    // The place list's way back to the start menu, named after it like the places.
    if (pressed(runtime(), "Menu")) loadScene("Menu");
}

}  // namespace game
