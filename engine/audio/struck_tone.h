#pragma once
// One overtone of a struck tone ringing down, a sample at a time: a turning phasor and a
// shrinking factor instead of sin and exp per sample. Whole clips and the streamed tune
// both ring through it, so the two make the very same samples.

#include <cmath>
#include <span>

#include "engine/audio/synth_dsp.h"

namespace engine::synth {

// One overtone of a tone: frequency ratio to the fundamental and level.
struct Partial {
    double ratio;
    float level;
};

// Overtones this high are left out: they would only alias.
inline bool audible(double hz, const Partial& partial) {
    return partial.ratio * hz < 18000;
}

class Ring {
public:
    friend struct RingLanes;

    Ring() = default;
    Ring(double hz, double seconds, float gain, const Partial& partial)
        : level_(gain * partial.level), frames_(framesFor(seconds)) {
        const double decay = seconds / (5.0 * std::sqrt(partial.ratio));
        const double step = kTwoPi * partial.ratio * hz * timeAt(1);
        turnCos_ = std::cos(step);
        turnSin_ = std::sin(step);
        shrink_ = std::exp(-timeAt(1) / decay);
    }

    // The sample at this ring's age, then one on.
    float next() {
        double rise = 1.0;
        if (age_ < kAttackFrames) {
            const double t = timeAt(age_);
            rise = t < kAttack ? t / kAttack : 1.0;
        }
        const float value = level_ * static_cast<float>(rise * fade_ * s_);
        const double nextS = s_ * turnCos_ + c_ * turnSin_;
        c_ = c_ * turnCos_ - s_ * turnSin_;
        s_ = nextS;
        fade_ *= shrink_;
        ++age_;
        return value;
    }

    // Moves each ring on by its count of samples, as that many next() calls would. Rings
    // turned side by side keep the processor busy: one alone waits on every multiply.
    static void skip(std::span<Ring> rings, std::span<const int> samples);

    int frames() const { return frames_; }  // how many samples it rings for
    bool done() const { return age_ >= frames_; }

private:
    static constexpr double kAttack = 0.002;
    static constexpr int kAttackFrames = 200;  // safely past kAttack at any rate we mix at

    double c_ = 1, s_ = 0, fade_ = 1;
    double turnCos_ = 1, turnSin_ = 0, shrink_ = 1;
    float level_ = 0;
    int age_ = 0;
    int frames_ = 0;
};

}  // namespace engine::synth
