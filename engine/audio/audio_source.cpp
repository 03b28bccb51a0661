#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .range(0, 1)
        // A pitch of zero would hold a voice for ever; the mixer resamples up to tenfold.
        .field("pitch", &AudioSource::pitch_)
        .range(0.1, 10)
        .field("loop", &AudioSource::loop_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("playOnEnable", &AudioSource::playOnEnable_)
        .field("music", &AudioSource::music_)
        .field("duckMusic", &AudioSource::duckMusic_)
        .range(0, 1);
}

void AudioSource::play() {
    AudioSystem* system = ready();
    if (!system) return;
    if (auto sound = system->clip(clip_, gameObject()))
        system->engine().play(source_.value, sound, volume_, pitch_, loop_);
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
    AudioSystem* system = ready();
    if (!system) return;
    if (auto sound = system->clip(clip, gameObject()))
        system->engine().playOneShot(source_.value, sound, volumeScale);
}

void AudioSource::stop() {
    if (AudioSystem* system = audio()) system->engine().stop(source_.value);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = audio();
    return system && system->engine().isPlaying(source_.value);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (AudioSystem* system = audio()) system->engine().setVolume(source_.value, volume);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    if (AudioSystem* system = audio()) system->engine().setPitch(source_.value, pitch);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* system = audio()) system->engine().setLoop(source_.value, loop);
}

void AudioSource::onEnable() {
    AudioSystem* system = ready();
    const bool first = !enabledBefore_.value;
    enabledBefore_.value = true;
    if (!system) return;
    // Made now, while the scene loads, rather than on the first tap.
    if (!clip_.empty()) system->clip(clip_, gameObject());
    if ((first && playOnAwake_) || playOnEnable_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    if (AudioSystem* system = audio(); system && source_.value != kNoSource)
        system->destroySource(source_.value);
    source_.value = kNoSource;
}

// The audio system of this component's runtime, if it has one.
AudioSystem* AudioSource::audio() const {
    const Runtime* runtime = runtimeIfAttached();
    return runtime ? runtime->system<AudioSystem>() : nullptr;
}

// The system to play through, with this component's source made on first need (so a
// system added after the scene loaded still works); null while nothing may play.
AudioSystem* AudioSource::ready() {
    AudioSystem* system = audio();
    if (!system || !isActiveAndEnabled()) return nullptr;
    if (source_.value == kNoSource) makeSource(*system);
    return system;
}

// One-shots take the source's volume and pitch, so a new source starts with ours.
void AudioSource::makeSource(AudioSystem& system) {
    source_.value = system.createSource();
    if (music_) system.engine().setMusic(source_.value, true);
    if (duckMusic_ < 1) system.engine().setDucking(source_.value, duckMusic_);
    if (volume_ != 1) system.engine().setVolume(source_.value, volume_);
    if (pitch_ != 1) system.engine().setPitch(source_.value, pitch_);
}

}  // namespace engine
