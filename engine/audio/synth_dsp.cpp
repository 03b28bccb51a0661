/*
 * Sets a buffer's final level; finish fades the tail first, so the peak is measured on what
 * remains.
 */
#include "engine/audio/synth_dsp.h"

#include <algorithm>

namespace engine::synth {

void normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silent or empty input stays unchanged: there is no peak to divide by.
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

void finish(std::vector<float>& samples, float peak) {
    const int fade = std::min(framesFor(0.005), static_cast<int>(samples.size()));
    const int first = static_cast<int>(samples.size()) - fade;
    // The last factor is 1 - fade/fade, so the buffer ends on zero.
    for (int i = 0; i < fade; ++i) samples[first + i] *= 1.0f - static_cast<float>(i + 1) / fade;
    normalize(samples, peak);
}

}  // namespace engine::synth
