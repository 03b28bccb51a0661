#include "engine/ads/local_full_screen.h"

namespace engine {

namespace {
// What a rewarded video of the local network is worth.
const Reward kReward{"coins", 10};
}  // namespace

template <class Ad>
LocalFullScreen<Ad>::LocalFullScreen(std::weak_ptr<AdNetworkCore> core, std::string adUnitId)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)) {}

template <class Ad>
LocalFullScreen<Ad>::~LocalFullScreen() = default;

template <class Ad>
template <class Report>
void LocalFullScreen<Ad>::later(AdNetworkCore& core, Report report) {
    core.onMainLoop([self = this->weak_from_this(), report] {
        if (auto ad = self.lock(); ad && !ad->destroyed_) report(*ad);
    });
}

template <class Ad>
void LocalFullScreen<Ad>::load(const AdRequest& request) {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    loaded_ = false;
    const std::uint64_t load = ++loads_;
    core->fetchOnMainLoop(request,
                          [self = this->weak_from_this(), load](std::optional<AdError> error) {
                              if (auto ad = self.lock()) ad->finishLoad(load, error);
                          });
}

template <class Ad>
void LocalFullScreen<Ad>::finishLoad(std::uint64_t load, const std::optional<AdError>& error) {
    if (destroyed_ || load != loads_) return;
    if (error) return this->loadFailed(*error);
    loaded_ = true;
    this->loaded();
}

template <class Ad>
void LocalFullScreen<Ad>::show() {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    if (!loaded_)
        return later(*core, [](Ad& ad) { ad.showFailed(AdError{"The ad is not ready yet"}); });
    if (!core->screen.show(onScreen()))
        return later(*core, [](Ad& ad) { ad.showFailed(AdError{"Another ad is showing"}); });
    loaded_ = false;  // an ad is shown once
    later(*core, [](Ad& ad) { ad.opened(); });
}

// The screen holds the ad while it shows, as a real service's full-screen ad stays until
// the child closes it: destroyed or dropped by the game meanwhile, it still reports the
// reward the child watched for and its close.
template <class Ad>
FullScreenShow LocalFullScreen<Ad>::onScreen() {
    FullScreenShow show{.kind = kVideo ? FullScreenKind::Rewarded : FullScreenKind::Interstitial};
    const auto self = this->shared_from_this();
    show.closed = [self](bool) {
        if (auto core = self->core_.lock()) self->shownReport(*core, [](Ad& ad) { ad.closed(); });
    };
    if constexpr (kVideo) {
        show.ranToEnd = [self] {
            if (auto core = self->core_.lock())
                self->shownReport(*core, [](Ad& ad) { ad.rewardEarned(kReward); });
        };
    }
    return show;
}

template <class Ad>
template <class Report>
void LocalFullScreen<Ad>::shownReport(AdNetworkCore& core, Report report) {
    core.onMainLoop([self = this->shared_from_this(), report] { report(*self); });
}

template <class Ad>
void LocalFullScreen<Ad>::destroy() {
    destroyed_ = true;
    loaded_ = false;
}

template class LocalFullScreen<InterstitialAd>;
template class LocalFullScreen<RewardedAd>;

}  // namespace engine
