// Drum kit sounds: tuned noise and falling sines.

#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

// A round kick/tom: a sine that falls from 160 Hz to 55 Hz, with a soft beater click.
std::vector<float> drum() {
    std::vector<float> out(framesFor(0.6));
    Oscillator body;
    Noise noise(11);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const double hz = 55 + 105 * std::exp(-t / 0.04);
        out[i] = body(hz) * envelope(t, 0.002, 0.22) + 0.2f * noise.next() * envelope(t, 0, 0.003);
    }
    finish(out, 0.7f);
    return out;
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

}  // namespace engine::synth
