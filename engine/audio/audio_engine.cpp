/*
 * Keeps a main-thread record of every source and turns calls on it into commands queued for the
 * mixer. Most setters change the record only once the command is queued, so both sides still agree
 * when the queue is full. update() runs the device, the clocks, the music glide and the release of
 * finished clips, in that order. Whether a source plays is read from its clock, without asking the
 * mixer.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl_audio_device.h"
#include "engine/audio/silent_device.h"
#include "engine/core/log.h"

namespace engine {

AudioEngine::AudioEngine(AudioOutput output) : pipeline_(std::make_unique<AudioPipeline>()) {
    if (output == AudioOutput::Speakers) device_ = SdlAudioDevice::open(*pipeline_);
    // Also taken when opening the speakers gave nothing, so device_ is set from here on.
    // silentDevice_ stays null with speakers, which is how listen() tells the two apart.
    if (!device_) {
        auto silentDevice = std::make_unique<SilentDevice>(*pipeline_);
        silentDevice_ = silentDevice.get();
        device_ = std::move(silentDevice);
    }
}

bool AudioEngine::listen(MixListener* listener) {
    if (!silentDevice_) return false;
    silentDevice_->setListener(listener);
    return true;
}

AudioEngine::~AudioEngine() = default;

SourceId AudioEngine::createSource() {
    // Ids count up, so the id of a destroyed source finds nothing instead of a newer source.
    const SourceId id = nextSource_++;
    sources_.emplace(id, Source{});
    return id;
}

void AudioEngine::destroySource(SourceId source) {
    if (!find(source)) return;
    send(commands::stop(source));
    sources_.erase(source);
}

void AudioEngine::play(SourceId source, const std::shared_ptr<const Clip>& clip, float volume,
                       float pitch, bool loop) {
    Source* state = find(source);
    if (!state || !clip) return;
    const float sane = saneVolume(volume);
    // The command carries the ducked volume while the record keeps the full one, so later glides
    // scale from the true value: music at 0.8 with musicLevel_ at 0.5 is sent as 0.4.
    const Command command = commands::play(source, clip.get(), heard(*state, sane), pitch, loop);
    if (!sendClip(command, clip)) return;
    state->volume = sane;
    // Read back from the command, so the clock runs at the pitch the mixer was given.
    state->pitch = command.pitch;
    state->clock.start(clip->seconds(), command.pitch, loop);
}

void AudioEngine::playOneShot(SourceId source, const std::shared_ptr<const Clip>& clip,
                              float volume) {
    const Source* state = find(source);
    if (!state || !clip) return;
    sendClip(commands::playOneShot(source, clip.get(), volume, heard(*state), state->pitch), clip);
}

void AudioEngine::stop(SourceId source) {
    Source* state = find(source);
    if (!state || !send(commands::stop(source))) return;
    state->clock.playing = false;
}

void AudioEngine::setVolume(SourceId source, float volume) {
    Source* state = find(source);
    if (!state) return;
    const float sane = saneVolume(volume);
    if (!send(commands::setVolume(source, heard(*state, sane)))) return;
    state->volume = sane;
}

void AudioEngine::setPitch(SourceId source, float pitch) {
    Source* state = find(source);
    const Command command = commands::setPitch(source, pitch);
    if (!state || !send(command)) return;
    state->pitch = command.pitch;
    state->clock.pitch = command.pitch;
}

void AudioEngine::setLoop(SourceId source, bool loop) {
    Source* state = find(source);
    if (!state || !send(commands::setLoop(source, loop))) return;
    state->clock.loop = loop;
}

void AudioEngine::setMusic(SourceId source, bool music) {
    Source* state = find(source);
    if (!state || state->music == music) return;
    state->music = music;
    send(commands::setVolume(source, heard(*state)));
}

void AudioEngine::setDucking(SourceId source, float level) {
    // Sends nothing itself: the next glideMusic() picks the level up. A level that is not finite
    // counts as 1, no ducking.
    if (Source* state = find(source))
        state->ducking = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f;
}

bool AudioEngine::isPlaying(SourceId source) const {
    const auto found = sources_.find(source);
    return found != sources_.end() && found->second.clock.playing;
}

void AudioEngine::update(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    device_->update(dt);
    // Before the glide, which reads the clocks' playing flags to find who ducks.
    for (auto& [id, state] : sources_) state.clock.advance(dt);
    glideMusic(dt);
    collectReleased();
}

void AudioEngine::glideMusic(float dt) {
    float target = 1;
    for (const auto& [id, state] : sources_)
        if (state.clock.playing) target = std::min(target, state.ducking);
    // A full swing takes kDuckGlide seconds, so a dt of 0.03 moves 0.1: from 1 towards 0.85 the
    // level goes to 0.9, then stops at 0.85 without overshooting.
    const float step = dt / kDuckGlide;
    const float level = target < musicLevel_ ? std::max(target, musicLevel_ - step)
                                             : std::min(target, musicLevel_ + step);
    // Once the target is reached exactly, no more volume commands are queued.
    if (level == musicLevel_) return;
    musicLevel_ = level;
    for (const auto& [id, state] : sources_)
        if (state.music) send(commands::setVolume(id, heard(state)));
}

AudioEngine::Source* AudioEngine::find(SourceId source) {
    const auto found = sources_.find(source);
    return found == sources_.end() ? nullptr : &found->second;
}

bool AudioEngine::send(const Command& command) {
    if (pipeline_->commands.push(command)) {
        warnedFull_ = false;
        return true;
    }
    // One warning per run of failures; the next successful push arms it again.
    if (!warnedFull_) logWarning("audio: command queue full, dropping sounds");
    warnedFull_ = true;
    return false;
}

// The release queue has room for every pointer the mixer can hold, so a clip is only
// sent while fewer than that are out.
bool AudioEngine::sendClip(const Command& command, const std::shared_ptr<const Clip>& clip) {
    // Makes room first, so clips already finished do not count against the limit.
    collectReleased();
    if (pins_.outstanding() >= ReleaseQueue::capacity()) {
        if (!warnedFull_) logWarning("audio: too many sounds waiting, dropping sounds");
        warnedFull_ = true;
        return false;
    }
    if (!send(command)) return false;
    // Pinned only after the push: a refused command never reaches the mixer, so nothing would come
    // back to release the pin.
    pins_.hold(clip);
    return true;
}

void AudioEngine::collectReleased() {
    const Clip* clip = nullptr;
    while (pipeline_->released.pop(clip)) pins_.release(clip);
}

}  // namespace engine
