#include "game/ads/app_open_ad_manager.h"

#include <atomic>
#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/state/play_state.h"

namespace game {

using engine::adService;
using engine::logInfo;

namespace {

using Manager = engine::Ref<AppOpenAdManager>;
using Flag = std::shared_ptr<std::atomic<bool>>;

// Runs `work` on the manager during the next frame, if the manager is still there.
// Safe from the network's thread: only the queue is shared, and the reference is
// resolved on the main loop.
template <class Work>
void nextFrame(engine::AdService& service, Manager manager, Work work) {
    service.runOnMainLoop([manager, work = std::move(work)] {
        if (AppOpenAdManager* m = manager.find()) std::invoke(work, *m);
    });
}

// A report handler: `atOnce` on the showing flag inside the report, on the network's
// thread; `later` on the main loop. Reports with arguments ignore them.
template <class AtOnce, class Later>
auto report(AppOpenAdManager& manager, Flag showing, AtOnce atOnce, Later later) {
    return [service = &engine::adService(manager.runtime()), manager = Manager(manager),
            showing = std::move(showing), atOnce, later](const auto&...) {
        atOnce(*showing);
        nextFrame(*service, manager, later);
    };
}

void nothing(std::atomic<bool>&) {}

template <bool showing>
void showingAd(std::atomic<bool>& flag) {
    flag = showing;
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

// The first manager to start serves the run. A copy in a scene loaded later removes
// itself, so returns to that scene add no managers.
void AppOpenAdManager::onAwake() {
    if (adOpenId.empty()) adOpenId = adSettings(runtime()).appOpenId;
}

void AppOpenAdManager::start() {
    Manager& serving = runtime().state<PlayState>().appOpen.manager;
    if (serving.alive() && !(serving == Manager(*this))) {
        runtime().destroy(gameObject());
        return;
    }
    serving = Manager(*this);
    runtime().keepAcrossLoads(gameObject());
    engine::adService(runtime()).initialize([](const engine::InitStatus&) {});
    if (familyProfile(runtime())) return;  // the family programme allows no app-open ads
    LoadAd();
    invoke("ShowAppOpenAd", 2.5);
}

void AppOpenAdManager::appPause(bool paused) {
    if (paused) return;
    bool& asked = runtime().state<PlayState>().appOpen.fullScreenAsked;
    if (asked) {
        asked = false;
        return;
    }
    if (networkReachable(runtime())) ShowAppOpenAd();
}

// The completion comes on the network's thread. The loaded ad is stored on the main
// loop, where `adOpen` is read, so the two threads never share it.
void AppOpenAdManager::LoadAd() {
    request = engine::adService(runtime()).plainRequest();
    engine::adService(runtime()).loadAppOpen(
        adOpenId, screenMode, request,
        [service = &engine::adService(runtime()), manager = Manager(*this)](
            std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> error) {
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
    if (familyProfile(runtime())) return;
    const AppOpenState& state = runtime().state<PlayState>().appOpen;
    if (*state.showing || state.fullScreenAsked) {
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
    const Flag& showing = runtime().state<PlayState>().appOpen.showing;
    ad.presented.subscribe(report(*this, showing, showingAd<true>, &M::afterPresented));
    ad.impressionRecorded.subscribe(report(*this, showing, nothing, &M::afterImpression));
    ad.dismissed.subscribe(report(*this, showing, showingAd<false>, &M::afterDismissal));
    ad.failedToPresent.subscribe(report(*this, showing, showingAd<false>, &M::dropShownAd));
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
