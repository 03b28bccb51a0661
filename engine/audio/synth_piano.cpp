#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_sounds.h"

namespace engine::synth {

// A few harmonics, each fading faster than the one below it, with a two-stage decay
// (a quick drop after the hammer, then a slow ring) and a touch of hammer noise.
std::vector<float> piano(double hz) {
    constexpr std::array<float, 7> kHarmonics{1.0f, 0.55f, 0.3f, 0.18f, 0.1f, 0.06f, 0.04f};
    const double ring = std::clamp(0.9 * std::pow(261.63 / hz, 0.35), 0.3, 1.6);
    std::vector<float> out(framesFor(1.5));
    for (std::size_t k = 1; k <= kHarmonics.size() && k * hz < 18000; ++k) {
        const double fast = 0.12 / k, slow = ring / (1.0 + 0.5 * (k - 1));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeAt(static_cast<int>(i));
            const double level = 0.55 * std::exp(-t / fast) + 0.45 * std::exp(-t / slow);
            out[i] += static_cast<float>(kHarmonics[k - 1] * level * std::sin(kTwoPi * k * hz * t));
        }
    }
    Noise noise(static_cast<std::uint32_t>(hz * 100));
    LowPass soften(3000);
    for (int i = 0; i < framesFor(0.012); ++i)
        out[i] += 0.08f * soften(noise.next()) * envelope(timeAt(i), 0.0005, 0.003);
    for (int i = 0; i < framesFor(0.004); ++i) out[i] *= static_cast<float>(i) / framesFor(0.004);
    finish(out, 0.5f);
    return out;
}

}  // namespace engine::synth
