/*
 * Forwards each operation that scene content can bind to the method of the same name on the
 * current SoundManager.
 */
#include "game/shell/sound_cue.h"

#include "game/shell/sound_manager.h"

namespace game {

void SoundCue::describe(engine::TypeBuilder<SoundCue>& t) {
    t.operation("PlayItemClickSound", &SoundCue::PlayItemClickSound);
    t.operation("PlaySwipeSound", &SoundCue::PlaySwipeSound);
    t.operation("PlayClickSound", &SoundCue::PlayClickSound);
}

void SoundCue::PlayItemClickSound() {
    // Looked up on each call and not stored, so the cue keeps no pointer that could outlive the
    // manager.
    if (SoundManager* manager = SoundManager::instance()) manager->PlayItemClickSound();
}

void SoundCue::PlaySwipeSound() {
    if (SoundManager* manager = SoundManager::instance()) manager->PlaySwipeSound();
}

void SoundCue::PlayClickSound() {
    if (SoundManager* manager = SoundManager::instance()) manager->PlayClickSound();
}

}  // namespace game
