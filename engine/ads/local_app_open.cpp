#include "engine/ads/local_app_open.h"

namespace engine {

namespace {

// The handlers as they stand now, run later on the network thread.
template <class... Args>
std::function<void()> report(const AdEvent<Args...>& event, Args... args) {
    return [handlers = event.snapshot(), args...] {
        for (const auto& handler : handlers) handler(args...);
    };
}

// What one impression of the local network earns, nominally.
const AdValue kImpressionValue{.micros = 1000, .currency = "USD"};

}  // namespace

LocalAppOpenAd::LocalAppOpenAd(std::weak_ptr<AdNetworkCore> core, std::string adUnitId,
                               ScreenOrientation orientation)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)), orientation_(orientation) {}

void LocalAppOpenAd::show() {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    if (shown_) return failToPresent(*core, "The ad has been shown already");
    if (!core->screen.show(onScreen())) return failToPresent(*core, "Another ad is showing");
    shown_ = true;
    core->offMainLoop([opened = report(presented), impression = report(impressionRecorded),
                       earned = report(paid, kImpressionValue)] {
        opened();
        impression();
        earned();
    });
}

void LocalAppOpenAd::failToPresent(AdNetworkCore& core, const char* why) {
    core.offMainLoop(report(failedToPresent, AdError{why}));
}

FullScreenShow LocalAppOpenAd::onScreen() {
    // The screen holds the ad while it shows: the game may drop its handle meanwhile.
    return {.kind = FullScreenKind::AppOpen, .closed = [self = shared_from_this()](bool) {
                if (auto core = self->core_.lock()) core->offMainLoop(report(self->dismissed));
            }};
}

// Like the other full-screen ads, one on the screen stays there until the child closes it.
void LocalAppOpenAd::destroy() {
    destroyed_ = true;
}

void loadLocalAppOpen(const std::shared_ptr<AdNetworkCore>& core, const std::string& adUnitId,
                      ScreenOrientation orientation, const AdRequest& request,
                      AppOpenLoadDone done) {
    std::weak_ptr<AdNetworkCore> weak = core;
    core->fetchOffMainLoop(request, [weak, adUnitId, orientation,
                                     done = std::move(done)](std::optional<AdError> error) {
        if (error) return done(nullptr, error);
        done(std::make_shared<LocalAppOpenAd>(weak, adUnitId, orientation), std::nullopt);
    });
}

}  // namespace engine
