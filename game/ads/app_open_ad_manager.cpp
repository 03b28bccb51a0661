#include "game/ads/app_open_ad_manager.h"

#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

using engine::adService;
using engine::logInfo;

namespace {

// Runs `work` on the manager during the next frame, if the manager is still there.
// Safe from the network's thread: only the queue is shared.
template <class Work>
void nextFrame(engine::AdService& service, std::weak_ptr<AppOpenAdManager> manager, Work work) {
    service.runOnMainLoop([manager = std::move(manager), work = std::move(work)] {
        if (auto m = manager.lock()) std::invoke(work, *m);
    });
}

// A report handler: `atOnce` inside the report, on the network's thread; `later` on the
// main loop. Reports with arguments ignore them.
template <class AtOnce, class Later>
auto report(AppOpenAdManager& manager, AtOnce atOnce, Later later) {
    return [service = &adService(), manager = manager.weak_from_this(), atOnce,
            later](const auto&...) {
        atOnce();
        nextFrame(*service, manager, later);
    };
}

void nothing() {}

template <bool showing>
void showingAd() {
    AppOpenAdManager::isShowingAd = showing;
}

}  // namespace

void AppOpenAdManager::describe(engine::TypeBuilder<AppOpenAdManager>& t) {
    t.field("adOpenId", &AppOpenAdManager::adOpenId);
    t.field("screenMode", &AppOpenAdManager::screenMode,
            {{"Portrait", engine::ScreenOrientation::Portrait},
             {"Landscape", engine::ScreenOrientation::Landscape}});
    t.operation("LoadAd", &AppOpenAdManager::LoadAd)
        .operation("ShowAppOpenAd", &AppOpenAdManager::ShowAppOpenAd);
}

void AppOpenAdManager::start() {
    if (instance_.alive() && !(instance_ == engine::Ref<AppOpenAdManager>(*this))) {
        engine::destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<AppOpenAdManager>(*this);
    engine::keepAcrossLoads(gameObject());
    adService().initialize([](const engine::InitStatus&) {});
    if (familyProfile()) return;  // the family programme allows no app-open ads
    LoadAd();
    invoke("ShowAppOpenAd", 2.5);
}

// A runtime that ends takes the manager with it; the next one starts without.
void AppOpenAdManager::onDestroy() {
    if (instance_ == engine::Ref<AppOpenAdManager>(*this)) instance_ = {};
}

void AppOpenAdManager::appPause(bool paused) {
    if (paused) return;
    if (isInterstialAdPresent) {
        isInterstialAdPresent = false;
        return;
    }
    if (networkReachable()) ShowAppOpenAd();
}

// The completion comes on the network's thread. The loaded ad is stored on the main
// loop, where `adOpen` is read, so the two threads never share it.
void AppOpenAdManager::LoadAd() {
    request = adService().plainRequest();
    adService().loadAppOpen(
        adOpenId, screenMode, request,
        [service = &adService(), manager = weak_from_this()](std::shared_ptr<engine::AppOpenAd> ad,
                                                             std::optional<engine::AdError> error) {
            if (error) {
                logInfo("Failed to load the ad. (reason: " + error->getMessage() + ")");
                return;
            }
            nextFrame(*service, manager, [ad = std::move(ad)](AppOpenAdManager& m) {
                m.adOpen = ad;
                logInfo("End Request");
            });
        });
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (familyProfile()) return;
    if (isShowingAd || isInterstialAdPresent) {
        logInfo("ISShowingAd");
        return;
    }
    if (!adOpen) {
        logInfo("ad == null");
        LoadAd();
        return;
    }
    subscribeReports(*adOpen);
    adOpen->show();
}

// Every show subscribes again, so an ad shown twice reports twice.
void AppOpenAdManager::subscribeReports(engine::AppOpenAd& ad) {
    using M = AppOpenAdManager;
    ad.presented.subscribe(report(*this, showingAd<true>, &M::afterPresented));
    ad.impressionRecorded.subscribe(report(*this, nothing, &M::afterImpression));
    ad.dismissed.subscribe(report(*this, showingAd<false>, &M::afterDismissal));
    ad.failedToPresent.subscribe(report(*this, showingAd<false>, &M::dropShownAd));
    ad.paid.subscribe([](const engine::AdValue&) {});
}

void AppOpenAdManager::afterPresented() {
    logInfo("AppOpenAd presented.");
}

void AppOpenAdManager::afterImpression() {
    logInfo("AppOpenAd recorded an impression.");
    LoadAd();
}

void AppOpenAdManager::afterDismissal() {
    logInfo("AppOpenAd dismissed.");
    dropShownAd();
    LoadAd();
}

void AppOpenAdManager::dropShownAd() {
    if (!adOpen) return;
    adOpen->destroy();
    adOpen.reset();
}

}  // namespace game
