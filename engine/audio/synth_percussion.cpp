// Drum kit sounds: tuned noise and falling sines.

#include <cmath>
#include <cstdint>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

namespace {

// A drum head: a sine that falls from `high` to `low` Hz with time constant `fall`, ringing
// for `decay`, with a soft beater click.
std::vector<float> head(double high, double low, double fall, double decay, double seconds,
                        std::uint32_t seed) {
    std::vector<float> out(framesFor(seconds));
    Oscillator body;
    Noise noise(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const double hz = low + (high - low) * std::exp(-t / fall);
        out[i] = body(hz) * envelope(t, 0.002, decay) + 0.2f * noise.next() * envelope(t, 0, 0.003);
    }
    finish(out, 0.7f);
    return out;
}

}  // namespace

// A round floor tom: from 160 Hz down to 55 Hz.
std::vector<float> drum() {
    return head(160, 55, 0.04, 0.22, 0.6, 11);
}

// The bass drum: a deep thump that drops fast to 45 Hz.
std::vector<float> kick() {
    return head(130, 45, 0.02, 0.16, 0.5, 13);
}

// A high rack tom, higher and shorter than the floor tom.
std::vector<float> tom() {
    return head(330, 190, 0.05, 0.14, 0.45, 17);
}

// A hand drum: a bright, nearly steady 420 Hz pop.
std::vector<float> bongo() {
    return head(480, 400, 0.01, 0.07, 0.3, 19);
}

std::vector<float> snare() {
    std::vector<float> out(framesFor(0.35));
    Oscillator shell;
    Noise noise(23);
    LowPass low(1500);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const float n = noise.next();
        const float rattle = n - low(n);
        out[i] = 0.5f * shell(190) * envelope(t, 0.001, 0.05) + rattle * envelope(t, 0.001, 0.1);
    }
    finish(out, 0.6f);
    return out;
}

// High-passed noise with a long shimmer.
std::vector<float> cymbal() {
    std::vector<float> out(framesFor(2.0));
    Noise noise(37);
    LowPass first(5000), second(5000), air(14000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const float n = noise.next();
        const float once = n - first(n);
        const float twice = once - second(once);
        out[i] = air(twice) * envelope(t, 0.001, 0.5);
    }
    finish(out, 0.4f);
    return out;
}

// A closed hi-hat: a short tick of very high noise.
std::vector<float> hihat() {
    std::vector<float> out(framesFor(0.25));
    Noise noise(41);
    LowPass first(7000), second(7000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const float n = noise.next();
        const float once = n - first(n);
        out[i] = (once - second(once)) * envelope(t, 0.0005, 0.04);
    }
    finish(out, 0.35f);
    return out;
}

}  // namespace engine::synth
