#pragma once
// The game's side of audio: sources that play clips. Main thread only; the mixer
// hears about every call through a lock-free queue and never calls back.

#include <memory>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_pipeline.h"
#include "engine/audio/clip.h"
#include "engine/audio/clip_pins.h"
#include "engine/audio/playback_clock.h"
#include "engine/audio/source_id.h"

namespace engine {

class MixListener;
class SilentDevice;

enum class AudioOutput {
    Speakers,  // SDL's audio device; silent, with a warning, when there is none
    Silent,    // mixed on update() by simulated time: the headless driver and tests
};

class AudioEngine {
public:
    explicit AudioEngine(AudioOutput output);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    SourceId createSource();
    void destroySource(SourceId source);  // stops its voices

    // Calls on an unknown or destroyed source do nothing.
    // Restarts the source's main voice; volume and pitch become the source's.
    void play(SourceId source, const std::shared_ptr<const Clip>& clip, float volume = 1,
              float pitch = 1, bool loop = false);
    // An extra voice that overlaps whatever the source plays, at the source's volume
    // and pitch times its own volume. It never loops.
    void playOneShot(SourceId source, const std::shared_ptr<const Clip>& clip, float volume = 1);
    void stop(SourceId source);  // every voice of the source, one-shots included
    void setVolume(SourceId source, float volume);
    void setPitch(SourceId source, float pitch);
    void setLoop(SourceId source, bool loop);  // the main voice's

    // Whether the main voice is still sounding, by simulated time.
    bool isPlaying(SourceId source) const;

    // Music sources sound lower while a ducking source's main voice plays: at the lowest
    // level of those playing, gliding there and back over kDuckGlide seconds.
    static constexpr float kDuckGlide = 0.3f;
    void setMusic(SourceId source, bool music);
    void setDucking(SourceId source, float level);  // 0..1 of the music's volume; 1: none
    float musicLevel() const { return musicLevel_; }

    // Once per frame: advances the silent device and the main-side clocks, and lets go
    // of clips the mixer has finished with.
    void update(float dt);

    bool silent() const { return device_->silent(); }
    std::size_t heldClips() const { return pins_.clips(); }
    // The mixer, when it runs on this thread (silent output); else null.
    const Mixer* silentMixer() const { return silent() ? &pipeline_->mixer : nullptr; }
    // Silent output only: the listener hears every mixed frame (nullptr: none). False
    // when the mix goes to the speakers.
    bool listen(MixListener* listener);

private:
    struct Source {
        float volume = 1;
        float pitch = 1;
        bool music = false;
        float ducking = 1;
        PlaybackClock clock;
    };

    Source* find(SourceId source);
    // What a source at `volume` sounds at: a music source lowered while another ducks it.
    float heard(const Source& state, float volume) const {
        return state.music ? volume * musicLevel_ : volume;
    }
    float heard(const Source& state) const { return heard(state, state.volume); }
    void glideMusic(float dt);
    bool send(const Command& command);
    bool sendClip(const Command& command, const std::shared_ptr<const Clip>& clip);
    void collectReleased();

    std::unique_ptr<AudioPipeline> pipeline_;  // its address is the audio thread's
    ClipPins pins_;
    std::unordered_map<SourceId, Source> sources_;
    SourceId nextSource_ = 1;
    bool warnedFull_ = false;
    float musicLevel_ = 1;
    std::unique_ptr<AudioDevice> device_;   // last, so it stops before the rest goes
    SilentDevice* silentDevice_ = nullptr;  // device_, when it is the silent one
};

}  // namespace engine
