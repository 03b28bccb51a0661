#pragma once

#include <cmath>

namespace engine {

// Linear up to the knee, then bends smoothly towards ±1 so many loud voices
// squash instead of clipping with a crackle.
inline float softLimit(float x) {
    constexpr float kKnee = 0.8f;
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
    return std::copysign(bent, x);
}

}  // namespace engine
