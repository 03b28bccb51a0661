/*
 * Forwards three cues to the run's sound manager, looked up anew on each call because the
 * surviving one can change. The lookup may itself promote a manager found in the scene, so a cue
 * can do more than play its sound.
 */
#include "game/shell/sound_effect_relay.h"

#include "engine/core/runtime.h"
#include "game/shell/sound_manager.h"

namespace game {

void SoundEffectRelay::describe(engine::TypeBuilder<SoundEffectRelay>& t) {
    t.operation("PlayItemClickSound", &SoundEffectRelay::PlayItemClickSound);
    t.operation("PlaySwipeSound", &SoundEffectRelay::PlaySwipeSound);
    t.operation("PlayClickSound", &SoundEffectRelay::PlayClickSound);
}

void SoundEffectRelay::PlayItemClickSound() {
    if (SoundManager* manager = SoundManager::ofRun(runtime())) manager->PlayItemClickSound();
}

void SoundEffectRelay::PlaySwipeSound() {
    if (SoundManager* manager = SoundManager::ofRun(runtime())) manager->PlaySwipeSound();
}

void SoundEffectRelay::PlayClickSound() {
    if (SoundManager* manager = SoundManager::ofRun(runtime())) manager->PlayClickSound();
}

}  // namespace game
