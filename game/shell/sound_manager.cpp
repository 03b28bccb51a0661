/*
 * Keeps one manager per run through the Ref in PlayState. A waking manager claims the slot when it
 * is empty or dead and otherwise destroys its own object; ofRun fills the slot on demand for a
 * caller that comes before such a claim. Both go through becomeInstance, so the recorded manager
 * is also the one kept across loads. Effects pass through playOnce, while the volume and pitch
 * setters act on Background.
 */
#include "game/shell/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/state/play_state.h"

namespace game {

// Scene content binds to these strings, odd spellings such as "PlayChopingSound" included, so
// changing one breaks the scenes that use it.
void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
    t.field("eating", &SoundManager::eating).field("itemclick", &SoundManager::itemclick);
    t.field("swipe", &SoundManager::swipe).field("peel", &SoundManager::peel);
    t.field("chop", &SoundManager::chop).field("play", &SoundManager::play);
    t.field("amazing", &SoundManager::amazing).field("levelup", &SoundManager::levelup);
    t.field("Background", &SoundManager::Background);
    t.operation("PlayEatSound", &SoundManager::PlayEatSound);
    t.operation("PlayItemClickSound", &SoundManager::PlayItemClickSound);
    t.operation("PlaySwipeSound", &SoundManager::PlaySwipeSound);
    t.operation("PlayPeelingSound", &SoundManager::PlayPeelingSound);
    t.operation("PlayChopingSound", &SoundManager::PlayChopingSound);
    t.operation("PlayClickSound", &SoundManager::PlayClickSound);
    t.operation("PlayAmazingSound", &SoundManager::PlayAmazingSound);
    t.operation("PlaylevelCompleteSound", &SoundManager::PlaylevelCompleteSound);
}

SoundManager* SoundManager::ofRun(engine::Runtime& runtime) {
    // A reference into the play state, not a copy: the return below must see what becomeInstance
    // has just stored.
    const engine::Ref<SoundManager>& surviving = runtime.state<PlayState>().soundManager;
    if (!surviving.alive())
        if (SoundManager* found = runtime.findObjectOfType<SoundManager>()) found->becomeInstance();
    return surviving.find();
}

// A surviving manager whose object was destroyed no longer counts: the next copy takes over.
void SoundManager::onAwake() {
    const engine::Ref<SoundManager>& surviving = runtime().state<PlayState>().soundManager;
    if (!surviving.alive()) {
        becomeInstance();
        return;
    }
    // ofRun may have promoted this very manager before it woke, so the slot can already hold it;
    // without the comparison it would destroy its own object.
    if (!(surviving == engine::Ref<SoundManager>(*this))) runtime().destroy(gameObject());
}

// Overwrites the slot unconditionally, so callers first check that no living manager holds it.
void SoundManager::becomeInstance() {
    runtime().state<PlayState>().soundManager = engine::Ref<SoundManager>(*this);
    runtime().keepAcrossLoads(gameObject());
}

void SoundManager::SetBackgroundMusicVolume(float value) {
    Background->setVolume(value);
}
void SoundManager::SetBackgroundMusicPitch(float value) {
    Background->setPitch(value);
}

void SoundManager::PlayEatSound() {
    playOnce(eating);
}
void SoundManager::PlayItemClickSound() {
    playOnce(itemclick);
}
void SoundManager::PlaySwipeSound() {
    playOnce(swipe);
}
void SoundManager::PlayPeelingSound() {
    playOnce(peel);
}
void SoundManager::PlayChopingSound() {
    playOnce(chop);
}
void SoundManager::PlayClickSound() {
    playOnce(play);
}
void SoundManager::PlayAmazingSound() {
    playOnce(amazing);
}
void SoundManager::PlaylevelCompleteSound() {
    playOnce(levelup);
}

// Over whatever the object's source is playing, without stopping it.
void SoundManager::playOnce(const std::string& clip) {
    gameObject().getComponent<engine::AudioSource>().playOneShot(clip);
}

}  // namespace game
