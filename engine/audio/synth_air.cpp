// Sounds of air and water: noise through moving filters.

#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {
namespace {

// Noise through a low-pass whose cutoff rises and falls with the loudness.
std::vector<float> sweep(double seconds, double lowHz, double highHz, std::uint32_t seed) {
    std::vector<float> out(framesFor(seconds));
    Noise noise(seed);
    LowPass first, second;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double phase = timeAt(static_cast<int>(i)) / seconds;
        const double hump = std::sin(3.14159265358979 * phase);
        const double hz = lowHz + (highHz - lowHz) * hump * hump;
        first.setCutoff(hz);
        second.setCutoff(hz);
        out[i] = second(first(noise.next())) * static_cast<float>(hump * hump);
    }
    finish(out, 0.5f);
    return out;
}

}  // namespace

std::vector<float> whoosh() {
    return sweep(0.7, 250, 2500, 53);
}
std::vector<float> swoosh() {
    return sweep(0.35, 800, 7000, 59);
}

// A splash of falling-cutoff noise, then bubbles that rise in pitch as they shrink.
std::vector<float> splash() {
    std::vector<float> out(framesFor(0.8));
    Noise noise(61);
    LowPass water;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(static_cast<int>(i));
        water.setCutoff(600 + 3400 * std::exp(-t / 0.12));
        out[i] = water(noise.next()) * envelope(t, 0.005, 0.18);
    }
    Noise place(67);
    for (int bubble = 0; bubble < 7; ++bubble) {
        const int start = framesFor(0.05 + 0.45 * (place.next() * 0.5 + 0.5));
        const double hz = 700 + 500 * place.next();
        Oscillator tone;
        for (int i = 0; i < framesFor(0.05) && start + i < static_cast<int>(out.size()); ++i) {
            const double t = timeAt(i);
            out[start + i] += 0.4f * tone(hz * (1 + 6 * t)) * envelope(t, 0.002, 0.015);
        }
    }
    finish(out, 0.5f);
    return out;
}

}  // namespace engine::synth
