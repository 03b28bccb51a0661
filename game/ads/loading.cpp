/*
 * Starts the timed routine, then hides the banner; when the wait ends, the routine drops the panel
 * and brings the banner back.
 */
#include "game/ads/loading.h"

#include "game/ads/ad_mob.h"

namespace game {

void loading::start() {
    startRoutine("RemovePanel");
    AdMob::request(&AdMob::bannerHide);
}

engine::Routine loading::RemovePanel() {
    co_await engine::wait(5.0);
    loadingPanel->setActive(false);
    AdMob::request(&AdMob::bannerShow);
}

}  // namespace game
