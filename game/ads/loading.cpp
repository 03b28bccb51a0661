#include "game/ads/loading.h"

#include "game/ads/ad_mob.h"

namespace game {

void loading::start() {
    startRoutine("RemovePanel");
    AdMob::current().bannerHide();
}

engine::Routine loading::RemovePanel() {
    co_await engine::wait(5.0);
    loadingPanel->setActive(false);
    AdMob::current().bannerShow();
}

}  // namespace game
