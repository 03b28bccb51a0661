// Little voices: a hummed tone with a few vowel-like harmonics. Sources play them at a
// pitch of their own, so one clip serves a baby, a girl and a boy. And one big voice.

#include <algorithm>
#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

namespace {

// A voiced sample at `hz`: the fundamental and two overtones weighted like an "ah".
float voiced(Oscillator (&partials)[3], double hz, float openness) {
    return partials[0](hz) + 0.5f * openness * partials[1](2 * hz) +
           0.25f * openness * partials[2](3 * hz);
}

// Rises, holds and falls within one syllable of `length` seconds.
float syllable(double t, double length) {
    if (t < 0 || t > length) return 0;
    const double rise = std::min(1.0, t / 0.015);
    const double fall = std::min(1.0, (length - t) / 0.04);
    return static_cast<float>(rise * fall);
}

}  // namespace

// Four quick "hee"s, each a little lower than the one before.
std::vector<float> giggle() {
    std::vector<float> out(framesFor(0.6));
    Oscillator partials[3];
    constexpr double kStep = 0.14, kLength = 0.1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const int n = static_cast<int>(t / kStep);
        const double hz = 520 - 40 * n + 60 * std::exp(-std::fmod(t, kStep) / 0.03);
        out[i] = voiced(partials, hz, 0.9f) * syllable(std::fmod(t, kStep), kLength);
    }
    finish(out, 0.5f);
    return out;
}

// A pleased, closed-mouth hum that falls and rises: "mmm".
std::vector<float> mmm() {
    std::vector<float> out(framesFor(0.7));
    Oscillator partials[3];
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const double hz = 300 - 30 * std::sin(kTwoPi * t / 1.4);
        out[i] = voiced(partials, hz, 0.3f) * syllable(t, 0.7);
    }
    finish(out, 0.45f);
    return out;
}

// An upward "whee", bright at the top.
std::vector<float> whee() {
    std::vector<float> out(framesFor(0.45));
    Oscillator partials[3];
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const double hz = 380 + 420 * (t / 0.45);
        out[i] = voiced(partials, hz, 1.0f) * syllable(t, 0.45);
    }
    finish(out, 0.5f);
    return out;
}

// A big friendly dinosaur's "rrroar": a low voice rich in overtones that swells, rises
// and sinks away, rough with a fast flutter and breathy with low noise.
std::vector<float> roar() {
    constexpr double kLength = 1.3, kTop = 0.35;  // the voice is highest a third of the way in
    std::vector<float> out(framesFor(kLength));
    Oscillator overtones[8];
    Oscillator flutter;
    Noise noise(0x90A2);
    LowPass breath(700);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const double hz = t < kTop ? 95 + 60 * t / kTop : 155 - 70 * (t - kTop) / (kLength - kTop);
        float voice = 0;
        for (int k = 0; k < 8; ++k) voice += overtones[k](hz * (k + 1)) / static_cast<float>(k + 1);
        const float rough = 0.65f + 0.35f * flutter(27);
        const double swell = std::min(1.0, t / 0.12) * std::min(1.0, (kLength - t) / 0.6);
        out[i] = static_cast<float>(swell) * (voice * rough + 1.5f * breath(noise.next()));
    }
    finish(out, 0.6f);
    return out;
}

}  // namespace engine::synth
