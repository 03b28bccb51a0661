#pragma once
// The app-open ad: shown 2.5 s after start and on every return to the foreground,
// except the first return after one of the game's own placements asked for a
// full-screen ad (PlayState::appOpen). Its object outlives scene loads, so one manager
// serves the run.

#include <memory>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "game/ads/ad_settings.h"

namespace game {

class AppOpenAdManager : public engine::Described<AppOpenAdManager> {
public:
    static constexpr const char* kTypeName = "AppOpenAdManager";
    static void describe(engine::TypeBuilder<AppOpenAdManager>& t);

    std::string adOpenId;  // empty: the run's settings give it when the script wakes
    engine::ScreenOrientation screenMode = engine::ScreenOrientation::Portrait;
    std::shared_ptr<engine::AppOpenAd> adOpen;  // main loop only
    engine::AdRequest request;

    void onAwake() override;
    void start() override;
    void appPause(bool paused) override;

    void LoadAd();
    void ShowAppOpenAd();

private:
    // What the ad's reports leave to the main loop.
    void subscribeReports(engine::AppOpenAd& ad);
    void afterPresented();
    void afterImpression();
    void afterDismissal();
    void dropShownAd();
};

}  // namespace game
