#pragma once
// A lock on an item button: the button works only once the child has watched a
// rewarded video. The lock object is a child of the item's button object and its name
// is the item's preference key; a watched video keeps the item open on later starts.
// The lock that asked last is the run's reward target (PlayState::rewardTarget): nothing
// clears it.

#include "engine/core/describe.h"

namespace game {

class RewardedVideoLock : public engine::Described<RewardedVideoLock> {
public:
    static constexpr const char* kTypeName = "RewardedVideoAdCaller";
    static void describe(engine::TypeBuilder<RewardedVideoLock>& t) {
        t.field("popup", &RewardedVideoLock::popup);
        t.operation("WatchRewardedVideo", &RewardedVideoLock::WatchRewardedVideo)
            .operation("VideoWatches", &RewardedVideoLock::VideoWatches);
    }

    engine::Ref<engine::GameObject> popup;  // shown when asked for a video offline

    void WatchRewardedVideo();
    void VideoWatches();

protected:
    void onEnable() override;
};

}  // namespace game
