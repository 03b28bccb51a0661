#pragma once
// The advertising service that the game's ad scripts use: banners, interstitials,
// rewarded videos and app-open ads, their loads and shows and reports, and a queue
// for work to run on the main loop.
//
// Threads. Every operation here is called on the main loop. The reports of banners,
// interstitials and rewarded videos arrive on the main loop, at the start of a frame.
// The app-open load completion and the five reports of an app-open ad arrive on the
// ad network's own thread: their handlers must touch only atomics there and hand the
// rest to runOnMainLoop().
//
// Lifetime. Ads are shared handles the game may keep in class data for the whole
// process. A destroyed ad, or one whose service has gone, ignores every call.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_types.h"

namespace engine {

class Runtime;

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    AdEvent<> loaded;
    AdEvent<AdError> loadFailed;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<> loaded;
    AdEvent<AdError> loadFailed;
    AdEvent<> opened;
    AdEvent<> closed;
    AdEvent<AdError> showFailed;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<> loaded;
    AdEvent<AdError> loadFailed;
    AdEvent<> opened;
    AdEvent<> closed;
    AdEvent<AdError> showFailed;
    AdEvent<Reward> rewardEarned;  // before closed, once the video has run
};

// A loaded app-open ad. Its reports come from the ad network's thread.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<> dismissed;               // full-screen content closed
    AdEvent<AdError> failedToPresent;  // full-screen content failed to show
    AdEvent<> presented;               // full-screen content opened
    AdEvent<> impressionRecorded;
    AdEvent<AdValue> paid;
};

// Exactly one of the two is set.
using AppOpenLoadDone =
    std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

class AdService {
public:
    virtual ~AdService() = default;

    // The completion comes on the main loop.
    virtual void initialize(std::function<void(const InitStatus&)> done) = 0;

    virtual std::shared_ptr<BannerAd> createBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnitId) = 0;
    // `done` runs once, on the ad network's thread.
    virtual void loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                             const AdRequest& request, AppOpenLoadDone done) = 0;

    // The plain request. With the family profile on it carries the child-directed tag
    // and the "G" rating limit, which the family programme asks of every request.
    virtual AdRequest plainRequest() const = 0;

    // Runs `work` on the main loop at the start of the next frame. Safe from any thread.
    virtual void runOnMainLoop(std::function<void()> work) = 0;
};

// For scripts: the service of the runtime (a system of it that is also an AdService); a
// missing one ends the handler like any missing reference.
AdService& adService(const Runtime& runtime);

}  // namespace engine
