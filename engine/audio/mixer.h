#pragma once
// The real-time mixer. It runs on the audio thread: no allocation, locks or logging.
// Voices live in a fixed pool and read clips through raw pointers; every pointer a
// command brought in goes back out on the release queue once no voice reads it. A clip
// with a score plays through one of a few cursors, rendered as it goes.

#include <array>
#include <cstdint>

#include "engine/audio/clip.h"
#include "engine/audio/command_queue.h"
#include "engine/audio/source_id.h"
#include "engine/audio/tone_score.h"

namespace engine {

class Mixer {
public:
    static constexpr int kVoices = 64;
    // Scores playing at once (the music, a disc, the notes of two keyboards ringing); one
    // more does not start.
    static constexpr int kCursors = 32;

    explicit Mixer(ReleaseQueue& released) : released_(released) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void apply(const Command& command);

    // Writes `frames` interleaved stereo frames (not added to what is there): the sum of
    // all voices, soft-limited into -1..1. Voices that reach their clip's end stop.
    void mix(float* stereoOut, int frames);

    // For the thread that runs the mixer: tests and the silent device.
    int activeVoices() const;
    int voicesOf(SourceId source) const;
    bool isPlaying(SourceId source) const;  // the source's main voice, the one play() started

private:
    struct Voice {
        const Clip* clip = nullptr;  // null: the slot is free
        double position = 0;         // in frames, fractional because of pitch
        float volume = 1;            // the source's
        float scale = 1;             // a one-shot's own
        float pitch = 1;
        bool loop = false;
        bool main = false;
        SourceId source = kNoSource;
        std::uint64_t serial = 0;  // start order, to steal the oldest one-shot
        // A score's voice: its cursor, and the samples at frame `at` and the one after.
        int cursor = -1;
        int at = 0;
        float here = 0, after = 0;
    };
    static constexpr int kChunk = 256;

    void playMain(const Command& command);
    void playOneShot(const Command& command);
    void start(Voice& voice, const Command& command, bool main);
    template <class F>
    void eachVoiceOf(SourceId source, F&& f) {
        for (Voice& voice : voices_)
            if (voice.clip && voice.source == source) f(voice);
    }
    Voice* mainVoiceOf(SourceId source);
    Voice* claimVoice();
    void release(Voice& voice);
    void releaseClip(const Clip* clip);
    bool startCursor(Voice& voice);
    void mixVoice(Voice& voice, float* mono, int frames);
    void mixScore(Voice& voice, float* mono, int frames);

    ReleaseQueue& released_;
    std::array<Voice, kVoices> voices_{};
    std::array<float, kChunk> mono_{};
    std::array<ToneCursor, kCursors> cursors_{};
    std::uint64_t serial_ = 0;
};

}  // namespace engine
