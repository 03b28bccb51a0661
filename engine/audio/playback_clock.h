#pragma once
// The main thread's view of a source's main voice, run on the same simulated time
// the game runs on, so isPlaying needs nothing from the audio thread.

#include <cmath>

namespace engine {

struct PlaybackClock {
    double length = 0;   // the clip's seconds
    double elapsed = 0;  // seconds into the clip
    float pitch = 1;
    bool loop = false;
    bool playing = false;

    void start(double seconds, float rate, bool looping) {
        length = seconds;
        elapsed = 0;
        pitch = rate;
        loop = looping;
        playing = seconds > 0;
    }

    // Mirrors the mixer: a voice moves `pitch` clip-seconds per second and ends at
    // the clip's end unless it loops.
    void advance(double dt) {
        if (!playing) return;
        elapsed += dt * pitch;
        if (elapsed < length) return;
        if (loop) {
            elapsed = std::fmod(elapsed, length);
        } else {
            playing = false;
        }
    }
};

}  // namespace engine
