/*
 * Turns commands into sound. A command starts, changes or ends voices in the fixed pool; mix then
 * sums the voices in use into a mono chunk, limits it and copies it to both channels. A voice's
 * clip pointer doubles as its in-use mark. Release clears that mark, hands the pointer back and
 * stops the cursor if there is one, so a voice must end through it before its slot is filled
 * again.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "engine/audio/soft_limit.h"

namespace engine {

void Mixer::apply(const Command& command) {
    switch (command.type) {
        case CommandType::Play:
            return playMain(command);
        case CommandType::PlayOneShot:
            return playOneShot(command);
        case CommandType::Stop:
            return eachVoiceOf(command.source, [this](Voice& v) { release(v); });
        case CommandType::SetVolume:
            return eachVoiceOf(command.source, [&](Voice& v) { v.volume = command.volume; });
        case CommandType::SetPitch:
            return eachVoiceOf(command.source, [&](Voice& v) { v.pitch = command.pitch; });
        case CommandType::SetLoop:
            // Loop changes reach the main voice alone; one-shots ringing on the same source keep
            // their own flag.
            if (Voice* voice = mainVoiceOf(command.source)) voice->loop = command.loop;
            return;
    }
}

// Restarts the source's main voice; the volume and pitch become the source's.
void Mixer::playMain(const Command& command) {
    if (!command.clip) return;
    Voice* voice = mainVoiceOf(command.source);
    if (voice) {
        release(*voice);
    } else {
        voice = claimVoice();
    }
    // With every slot held by a main voice there is none to take, so the pointer goes straight
    // back; otherwise the clip would stay pinned.
    if (!voice) return releaseClip(command.clip);
    // One-shots still ringing on this source take the new volume and pitch here; the main voice's
    // slot is free at this point and gets its values from start.
    eachVoiceOf(command.source, [&](Voice& v) {
        v.volume = command.volume;
        v.pitch = command.pitch;
    });
    start(*voice, command, true);
}

void Mixer::playOneShot(const Command& command) {
    if (!command.clip) return;
    Voice* voice = claimVoice();
    if (!voice) return releaseClip(command.clip);
    start(*voice, command, false);
}

void Mixer::mix(float* stereoOut, int frames) {
    for (int done = 0; done < frames; done += kChunk) {
        const int count = frames - done < kChunk ? frames - done : kChunk;
        mono_.fill(0.0f);
        for (Voice& voice : voices_)
            if (voice.clip) mixVoice(voice, mono_.data(), count);
        float* out = stereoOut + 2 * done;
        for (int i = 0; i < count; ++i) out[2 * i] = out[2 * i + 1] = softLimit(mono_[i]);
    }
}

int Mixer::activeVoices() const {
    int count = 0;
    for (const Voice& voice : voices_) count += voice.clip != nullptr;
    return count;
}

int Mixer::voicesOf(SourceId source) const {
    int count = 0;
    for (const Voice& voice : voices_) count += voice.clip && voice.source == source;
    return count;
}

bool Mixer::isPlaying(SourceId source) const {
    for (const Voice& voice : voices_)
        if (voice.clip && voice.main && voice.source == source) return true;
    return false;
}

void Mixer::start(Voice& voice, const Command& command, bool main) {
    // Overwriting the whole slot also resets cursor to -1 and at to 0.
    voice = Voice{command.clip, 0.0,  command.volume, command.scale, command.pitch,
                  command.loop, main, command.source, ++serial_};
    // An empty clip must not reach the mixing loops, which read a sample before testing the length
    // and take fmod by it. A score that finds no free cursor ends here too, returning its pointer.
    if (command.clip->frames() == 0 || (command.clip->score && !startCursor(voice))) release(voice);
}

bool Mixer::startCursor(Voice& voice) {
    for (int i = 0; i < kCursors; ++i) {
        ToneCursor& cursor = cursors_[i];
        if (cursor.busy()) continue;
        cursor.start(*voice.clip->score);
        voice.cursor = i;
        // Two samples are pulled ahead so that here is frame 0 and after is frame 1, matching at =
        // 0.
        voice.here = cursor.next();
        voice.after = cursor.next();
        return true;
    }
    return false;
}

Mixer::Voice* Mixer::mainVoiceOf(SourceId source) {
    for (Voice& voice : voices_)
        if (voice.clip && voice.main && voice.source == source) return &voice;
    return nullptr;
}

// A free slot, else the oldest one-shot's; a source's main voice is never taken.
Mixer::Voice* Mixer::claimVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.clip) return &voice;
        if (!voice.main && (!oldest || voice.serial < oldest->serial)) oldest = &voice;
    }
    if (oldest) release(*oldest);
    return oldest;
}

void Mixer::release(Voice& voice) {
    releaseClip(voice.clip);
    voice.clip = nullptr;
    if (voice.cursor >= 0) cursors_[voice.cursor].stop();
    voice.cursor = -1;
}

// Cannot fail: the main thread never has more clip pointers out than the queue holds.
void Mixer::releaseClip(const Clip* clip) {
    released_.push(clip);
}

void Mixer::mixVoice(Voice& voice, float* mono, int frames) {
    if (voice.cursor >= 0) return mixScore(voice, mono, frames);
    const float* samples = voice.clip->samples.data();
    const int length = voice.clip->frames();
    const float gain = voice.volume * voice.scale;
    const double step = voice.pitch;
    double position = voice.position;
    for (int i = 0; i < frames; ++i) {
        const int index = static_cast<int>(position);
        const float frac = static_cast<float>(position - index);
        const float a = samples[index];
        // At position 2.25, samples 0.4 and 0.8 give 0.5 before gain; the last frame blends into
        // the first when looping, else into silence.
        const float b = index + 1 < length ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
        mono[i] += gain * (a + (b - a) * frac);
        position += step;
        if (position < length) continue;
        if (!voice.loop) return release(voice);
        // A step can pass the end more than once, so one subtraction would not do: length 10,
        // position 9 and pitch 16 give 25, then 5.
        position = std::fmod(position, static_cast<double>(length));
    }
    voice.position = position;
}

// As mixVoice, with the two samples either side of the position pulled from the cursor.
void Mixer::mixScore(Voice& voice, float* mono, int frames) {
    ToneCursor& cursor = cursors_[voice.cursor];
    const int length = voice.clip->frames();
    const float gain = voice.volume * voice.scale;
    const double step = voice.pitch;
    double position = voice.position;
    for (int i = 0; i < frames; ++i) {
        const int index = static_cast<int>(position);
        // Samples are pulled strictly in order: pitch 3 pulls three per output frame, pitch 0.5
        // one every second frame. When at wraps to 0, the loop relies on next() carrying on from
        // the clip's start.
        while (voice.at != index) {
            voice.here = voice.after;
            voice.after = cursor.next();
            voice.at = voice.at + 1 == length ? 0 : voice.at + 1;
        }
        const float frac = static_cast<float>(position - index);
        const float a = voice.here;
        const float b = index + 1 < length || voice.loop ? voice.after : 0.0f;
        mono[i] += gain * (a + (b - a) * frac);
        position += step;
        if (position < length) continue;
        if (!voice.loop) return release(voice);
        position = std::fmod(position, static_cast<double>(length));
    }
    voice.position = position;
}

}  // namespace engine
