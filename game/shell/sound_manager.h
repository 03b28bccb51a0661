#pragma once
// The one sound object of the whole run: the background music and eight short effects.
// The first copy that a scene creates stays across loads; every later copy removes its
// own object as it is created, so the music neither restarts nor doubles.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"

namespace engine {
class Runtime;
}

namespace game {

class SoundManager : public engine::Described<SoundManager> {
public:
    static constexpr const char* kTypeName = "SoundManager";
    static void describe(engine::TypeBuilder<SoundManager>& t);

    // Effect clips, played on the audio source of this object.
    std::string eating, itemclick, swipe, peel, chop, play, amazing, levelup;
    engine::Ref<engine::AudioSource> Background;

    // The run's surviving manager (PlayState::soundManager); when there is none yet, the
    // first one in the loaded scene becomes it and is kept across loads. nullptr when
    // there is none at all.
    static SoundManager* ofRun(engine::Runtime& runtime);

    // Scene content cannot bind these yet: bound operations take no value.
    void SetBackgroundMusicVolume(float value);
    void SetBackgroundMusicPitch(float value);

    void PlayEatSound();
    void PlayItemClickSound();
    void PlaySwipeSound();
    void PlayPeelingSound();
    void PlayChopingSound();
    void PlayClickSound();
    void PlayAmazingSound();
    void PlaylevelCompleteSound();

protected:
    void onAwake() override;

private:
    void becomeInstance();
    void playOnce(const std::string& clip);
};

}  // namespace game
