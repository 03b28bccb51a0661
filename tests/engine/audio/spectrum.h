#pragma once
// A small look at a sound's spectrum: the level of one frequency over a stretch of
// samples (a Hann-windowed Goertzel filter), and the strongest frequency in a range.

#include <cmath>
#include <vector>

#include "engine/audio/clip.h"

namespace engine::testing {

// The amplitude of `hz` in samples[begin, begin + count): a sine of amplitude a reads a.
inline double levelAt(const std::vector<float>& samples, int begin, int count, double hz) {
    const double w = 2 * M_PI * hz / kMixRate;
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (int i = 0; i < count; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * M_PI * i / (count - 1));
        windowSum += window;
        const double s = window * samples[begin + i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

// The strongest frequency between `low` and `high` Hz: a scan in quarter tones, then in
// cents around the best.
inline double strongestBetween(const std::vector<float>& samples, int begin, int count, double low,
                               double high) {
    auto best = [&](double from, double to, double cents) {
        double bestHz = from, bestLevel = -1;
        for (double hz = from; hz <= to; hz *= std::pow(2.0, cents / 1200)) {
            const double level = levelAt(samples, begin, count, hz);
            if (level > bestLevel) bestLevel = level, bestHz = hz;
        }
        return bestHz;
    };
    const double coarse = best(low, high, 50);
    return best(coarse * std::pow(2.0, -60.0 / 1200), coarse * std::pow(2.0, 60.0 / 1200), 2);
}

}  // namespace engine::testing
