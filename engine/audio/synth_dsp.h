#pragma once
// Building blocks shared by the synthesized sounds.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/clip.h"

namespace engine::synth {

inline constexpr double kTwoPi = 6.283185307179586;

inline int framesFor(double seconds) {
    return static_cast<int>(seconds * kMixRate + 0.5);
}
inline double timeAt(int frame) {
    return static_cast<double>(frame) / kMixRate;
}

// MIDI note number to Hz, A4 (69) = 440.
inline double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// White noise in -1..1 from a fixed seed, so every run makes the same sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ * (2.0 / 4294967295.0) - 1.0);
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass; a high-pass is the input minus its low-pass.
class LowPass {
public:
    explicit LowPass(double hz = 1000) { setCutoff(hz); }
    void setCutoff(double hz) { a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kMixRate)); }
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 0, y_ = 0;
};

// A sine whose frequency may change every sample without clicks.
class Oscillator {
public:
    float operator()(double hz) {
        const double value = std::sin(phase_);
        phase_ = std::fmod(phase_ + kTwoPi * hz / kMixRate, kTwoPi);
        return static_cast<float>(value);
    }

private:
    double phase_ = 0;
};

// Linear rise over `attack` seconds, then exponential fall with time constant `decay`.
inline float envelope(double t, double attack, double decay) {
    const double rise = t < attack ? t / attack : 1.0;
    return static_cast<float>(rise * std::exp(-t / decay));
}

// Scales so the loudest sample reaches `peak`: sounds sit at known levels in the mix.
void normalize(std::vector<float>& samples, float peak);

// normalize, plus a short fade at the end so a sound never stops with a click.
void finish(std::vector<float>& samples, float peak);

}  // namespace engine::synth
