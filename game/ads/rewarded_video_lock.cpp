/*
 * Keeps an item's button disabled until the preference named after the lock object is non-zero. On
 * activation an item already opened goes straight through VideoWatches, while otherwise the
 * parent's button is switched off. A request passes the parent gate, then the network test, and
 * leaves this lock as the reward target. VideoWatches stores the key, enables the button and
 * deactivates the lock.
 */
#include "game/ads/rewarded_video_lock.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager_calls.h"
#include "game/ads/ad_settings.h"
#include "game/ads/parent_gate.h"
#include "game/state/play_state.h"

namespace game {

namespace {

engine::Preferences& preferences(engine::Runtime& runtime) {
    engine::Preferences* store = runtime.state<engine::Services>().preferences;
    if (!store) throw engine::MissingReference("no preference store");
    return *store;
}

// Null for a lock without a parent or a parent without a Button: onEnable tolerates that, while
// VideoWatches throws through theParentButton.
engine::Button* parentButton(const engine::GameObject& lock) {
    const engine::Transform* parent = lock.transform().parent();
    return parent ? parent->gameObject().findComponent<engine::Button>() : nullptr;
}

engine::Button& theParentButton(const engine::GameObject& lock) {
    if (engine::Button* button = parentButton(lock)) return *button;
    throw engine::MissingReference("no Button on the parent of '" + lock.name() + "'");
}

// Written once: a lock opened from the store on a later start does not write again.
void keepUnlocked(engine::Runtime& runtime, const std::string& key) {
    engine::Preferences& store = preferences(runtime);
    if (store.getInt(key, 0) == 0) store.setInt(key, 1);
}

}  // namespace

void RewardedVideoLock::onEnable() {
    if (preferences(runtime()).getInt(gameObject().name(), 0) != 0) {
        VideoWatches();
        return;
    }
    if (engine::Button* button = parentButton(gameObject())) button->setEnabled(false);
}

// With the family profile a grown-up holds the lock first, as for the store links.
void RewardedVideoLock::WatchRewardedVideo() {
    if (!parentGateOpen(gameObject())) return;
    if (!networkReachable(runtime())) {
        popup->setActive(true);
        return;
    }
    PlayState& play = runtime().state<PlayState>();
    play.appOpen.fullScreenAsked = true;
    askAdManager(runtime(), &AdManagerCalls::ShowRewardAd);
    play.rewardTarget = gameObject();
}

void RewardedVideoLock::VideoWatches() {
    engine::logInfo("Video watched");
    // The key is stored before the button is looked up, so a missing Button throws only after the
    // unlock is written.
    keepUnlocked(runtime(), gameObject().name());
    theParentButton(gameObject()).setEnabled(true);
    gameObject().setActive(false);
}

}  // namespace game
