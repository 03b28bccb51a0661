#pragma once
// What the main thread tells the mixer, and what the mixer hands back.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/clip.h"
#include "engine/audio/source_id.h"
#include "engine/audio/spsc_queue.h"

namespace engine {

enum class CommandType : std::uint8_t { Play, PlayOneShot, Stop, SetVolume, SetPitch, SetLoop };

struct Command {
    CommandType type = CommandType::Stop;
    bool loop = false;
    SourceId source = kNoSource;
    // Play and PlayOneShot. The main thread keeps the clip alive until the mixer
    // hands the pointer back on the release queue.
    const Clip* clip = nullptr;
    float volume = 1;  // the source's volume
    float scale = 1;   // PlayOneShot: the shot's own volume, on top of the source's
    float pitch = 1;   // the source's pitch (playback rate)
};

inline constexpr float kMinPitch = 1.0f / 16;
inline constexpr float kMaxPitch = 16;
inline constexpr float kMaxVolume = 4;

// Keeps the audio thread safe from what scripts pass: NaN, negative rates, huge gains.
inline float sanePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}
inline float saneVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, kMaxVolume) : 0.0f;
}

namespace commands {

inline Command play(SourceId source, const Clip* clip, float volume, float pitch, bool loop) {
    return {CommandType::Play, loop, source, clip, saneVolume(volume), 1, sanePitch(pitch)};
}
inline Command playOneShot(SourceId source, const Clip* clip, float scale, float sourceVolume,
                           float sourcePitch) {
    return {
        CommandType::PlayOneShot, false, source, clip, saneVolume(sourceVolume), saneVolume(scale),
        sanePitch(sourcePitch)};
}
inline Command stop(SourceId source) {
    return {CommandType::Stop, false, source};
}
inline Command setVolume(SourceId source, float volume) {
    return {CommandType::SetVolume, false, source, nullptr, saneVolume(volume)};
}
inline Command setPitch(SourceId source, float pitch) {
    return {CommandType::SetPitch, false, source, nullptr, 1, 1, sanePitch(pitch)};
}
inline Command setLoop(SourceId source, bool loop) {
    return {CommandType::SetLoop, loop, source};
}

}  // namespace commands

// Main thread -> audio thread.
using CommandQueue = SpscQueue<Command, 1024>;
// Audio thread -> main thread: one entry per clip pointer a Play or PlayOneShot
// carried, once no voice reads it any more (ended, stopped, replaced or never started).
using ReleaseQueue = SpscQueue<const Clip*, 2048>;

}  // namespace engine
