/*
 * Keeps a banner's place on the ad screen in step with its state. Construction places it, and
 * loading, hiding and showing each end in updateScreen, which shows it only when loaded and not
 * hidden. Destroying it removes it and makes later loads and outcomes count for nothing.
 */
#include "engine/ads/local_banner.h"

namespace engine {

LocalBanner::LocalBanner(std::weak_ptr<AdNetworkCore> core, std::string adUnitId, AdSize size,
                         AdPosition position)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)) {
    if (auto c = core_.lock()) c->screen.placeBanner(this, size, position);
}

LocalBanner::~LocalBanner() {
    if (auto c = core_.lock()) c->screen.removeBanner(this);
}

void LocalBanner::load(const AdRequest& request) {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    const std::uint64_t load = ++loads_;
    // The weak handle lets the game drop the banner while a load is pending.
    core->fetchOnMainLoop(request, [self = weak_from_this(), load](std::optional<AdError> error) {
        if (auto banner = self.lock()) banner->finishLoad(load, error);
    });
}

void LocalBanner::finishLoad(std::uint64_t load, const std::optional<AdError>& error) {
    // After two quick loads loads_ is 2, so the outcome carrying 1 is ignored.
    if (destroyed_ || load != loads_) return;
    // A failed reload keeps the ad already showing, as a real strip would.
    if (error) return loadFailed(*error);
    loaded_ = true;
    updateScreen();
    loaded();
}

void LocalBanner::show() {
    hidden_ = false;
    updateScreen();
}

void LocalBanner::hide() {
    hidden_ = true;
    updateScreen();
}

void LocalBanner::destroy() {
    destroyed_ = true;
    if (auto c = core_.lock()) c->screen.removeBanner(this);
}

void LocalBanner::updateScreen() {
    if (auto c = core_.lock(); c && !destroyed_)
        c->screen.setBannerShown(this, loaded_ && !hidden_);
}

}  // namespace engine
