#pragma once
// A lock on an item button: the button works only once the child has watched a
// rewarded video. The lock object is a child of the item's button object and its name
// is the item's preference key; a watched video keeps the item open on later starts.

#include "engine/core/describe.h"

namespace game {

class RewardedVideoAdCaller : public engine::Described<RewardedVideoAdCaller> {
public:
    static constexpr const char* kTypeName = "RewardedVideoAdCaller";
    static void describe(engine::TypeBuilder<RewardedVideoAdCaller>& t) {
        t.field("popup", &RewardedVideoAdCaller::popup);
        t.operation("WatchRewardedVideo", &RewardedVideoAdCaller::WatchRewardedVideo)
            .operation("VideoWatches", &RewardedVideoAdCaller::VideoWatches);
    }

    engine::Ref<engine::GameObject> popup;  // shown when asked for a video offline

    // The reward target: the lock that asked for a rewarded video last. Nothing clears it.
    static inline engine::Ref<engine::GameObject> callBackAdmob;

    void WatchRewardedVideo();
    void VideoWatches();

protected:
    void onEnable() override;
};

}  // namespace game
