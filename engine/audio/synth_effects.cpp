// Short interface and play sounds.

#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

std::vector<float> click() {
    std::vector<float> out(framesFor(0.03));
    Oscillator tick;
    Noise noise(5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        out[i] =
            tick(2500) * envelope(t, 0.0002, 0.003) + 0.3f * noise.next() * envelope(t, 0, 0.001);
    }
    finish(out, 0.5f);
    return out;
}

// A bubble bursting: a quick upward sweep.
std::vector<float> pop() {
    std::vector<float> out(framesFor(0.09));
    Oscillator bubble;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        out[i] = bubble(300 + 900 * (t / 0.09)) * envelope(t, 0.003, 0.025);
    }
    finish(out, 0.6f);
    return out;
}

// A spring: a twangy tone whose pitch wobbles and settles.
std::vector<float> boing() {
    std::vector<float> out(framesFor(0.8));
    Oscillator spring, overtone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        const double wobble = 1 + 0.3 * std::exp(-t / 0.35) * std::sin(kTwoPi * 11 * t);
        const double hz = (170 + 130 * std::exp(-t / 0.12)) * wobble;
        out[i] = (spring(hz) + 0.3f * overtone(2 * hz)) * envelope(t, 0.003, 0.3);
    }
    finish(out, 0.55f);
    return out;
}

// Three bites of crunchy, low-passed noise, each with a soft jaw thump.
std::vector<float> munch() {
    std::vector<float> out(framesFor(0.5));
    Noise noise(41);
    LowPass crunch(1800);
    Oscillator jaw;
    constexpr double kBite = 0.16;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = std::fmod(timeAt(static_cast<int>(i)), kBite);
        const float grain = noise.next() > 0.2f ? 1.0f : 0.3f;  // crackly, not a smooth hiss
        out[i] = crunch(noise.next()) * grain * envelope(t, 0.004, 0.035) +
                 0.4f * jaw(120) * envelope(t, 0.002, 0.02);
    }
    finish(out, 0.55f);
    return out;
}

}  // namespace engine::synth
