#pragma once
// What the game keeps for one run, across scene loads: the chosen character, the sound
// manager and app-open manager that serve the run, and the ads with the flags that tie
// them together. One value per runtime (`runtime().state<PlayState>()`): a new run starts
// with a fresh one, and it goes with the runtime, after the run's objects.
//
// Scripts are held by Ref, which finds nothing once their object is gone; a script whose
// calls must work after its scene is gone leaves here what those calls need instead of
// itself (the ad manager's and the large banner's ad units).

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/core/ref.h"
#include "game/state/interstitial_cadence.h"

namespace game {

class AppOpenAdManager;
class SoundManager;

// The ad units an ad manager was given in its scene.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    engine::AdPosition bannerPosition = engine::AdPosition::Top;
    friend bool operator==(const AdUnits&, const AdUnits&) = default;
};

// The ad manager's: one ad of each format for the run, whichever manager made it.
struct AdManagerState {
    // The units of the ad manager that started last; none before one has. The rest of the
    // game asks for ads through it, also once that manager's scene is gone.
    std::optional<AdUnits> lastStarted;
    std::shared_ptr<engine::BannerAd> banner;
    std::shared_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedAd> rewarded;
    engine::AdRequest interstitialRequest;  // of the latest interstitial load
    engine::AdRequest rewardedRequest;      // of the latest rewarded load
    InterstitialCadence cadence;            // the family profile's returns home
};

// The large banner's: the ad and the unit of the script that requested it last (none
// before one has), through which the banner's handlers show and hide it.
struct LargeBannerState {
    std::optional<std::string> lastRequestedUnit;
    std::shared_ptr<engine::BannerAd> banner;
};

struct AppOpenState {
    // The manager serving the run: the first to start; its object is kept across loads.
    engine::Ref<AppOpenAdManager> manager;
    // An app-open ad is on screen. Written by the ad's reports on the ad network's thread,
    // which may still report after the run has ended, so the reports share it.
    std::shared_ptr<std::atomic<bool>> showing = std::make_shared<std::atomic<bool>>(false);
    // One of the game's placements asked for a full-screen ad: the next return to the
    // foreground shows no app-open ad, and clears it.
    bool fullScreenAsked = false;
};

struct PlayState {
    // The object name of the character that last settled in the lift; empty until one has.
    std::string chosenCharacter;
    // The surviving sound manager; its object is kept across loads.
    engine::Ref<SoundManager> soundManager;
    AdManagerState adManager;
    LargeBannerState largeBanner;
    AppOpenState appOpen;
    // The rewarded-video lock that asked for a video last: the reward goes to it.
    engine::Ref<engine::GameObject> rewardTarget;
};

}  // namespace game
