/*
 * Runs the loading cover: the routine starts before the banner is hidden, but its wait keeps the
 * matching show last.
 */
#include "game/ads/loading_panel.h"

#include "engine/core/runtime.h"
#include "game/ads/ad_manager_calls.h"

namespace game {

void LoadingPanel::start() {
    startRoutine("RemovePanel");
    askAdManager(runtime(), &AdManagerCalls::bannerHide);
}

engine::Routine LoadingPanel::RemovePanel() {
    co_await engine::wait(5.0);
    loadingPanel->setActive(false);
    askAdManager(runtime(), &AdManagerCalls::bannerShow);
}

}  // namespace game
