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
LocalFullScreen<Ad>::~LocalFullScreen() {
    if (auto c = core_.lock()) c->screen.withdraw(this);
}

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

template <class Ad>
FullScreenShow LocalFullScreen<Ad>::onScreen() {
    FullScreenShow show{.kind = kVideo ? FullScreenKind::Rewarded : FullScreenKind::Interstitial,
                        .owner = this};
    show.closed = [this](bool) {
        if (auto core = core_.lock()) later(*core, [](Ad& ad) { ad.closed(); });
    };
    if constexpr (kVideo) {
        show.ranToEnd = [this] {
            if (auto core = core_.lock()) later(*core, [](Ad& ad) { ad.rewardEarned(kReward); });
        };
    }
    return show;
}

template <class Ad>
void LocalFullScreen<Ad>::destroy() {
    destroyed_ = true;
    loaded_ = false;
    if (auto c = core_.lock()) c->screen.withdraw(this);
}

template class LocalFullScreen<InterstitialAd>;
template class LocalFullScreen<RewardedAd>;

}  // namespace engine
