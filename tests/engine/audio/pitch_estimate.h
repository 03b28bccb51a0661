#pragma once
// Measures the fundamental of a stretch of samples by autocorrelation: the period is
// the first lag whose correlation comes close to the best one.

#include <cmath>
#include <vector>

namespace engine::testing {

inline double estimateFrequency(const std::vector<float>& samples, int begin, int count, int rate) {
    const int minLag = rate / 5000, maxLag = rate / 40;
    std::vector<double> r(maxLag + 2, 0.0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        double cross = 0, a = 0, b = 0;
        for (int i = begin; i < begin + count; ++i) {
            cross += double(samples[i]) * samples[i + lag];
            a += double(samples[i]) * samples[i];
            b += double(samples[i + lag]) * samples[i + lag];
        }
        r[lag] = a > 0 && b > 0 ? cross / std::sqrt(a * b) : 0;
    }
    double best = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) best = std::max(best, r[lag]);
    for (int lag = minLag; lag <= maxLag; ++lag) {
        if (r[lag] < 0.9 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
        const double bend = r[lag - 1] - 2 * r[lag] + r[lag + 1];
        const double offset = bend != 0 ? 0.5 * (r[lag - 1] - r[lag + 1]) / bend : 0;
        return rate / (lag + offset);
    }
    return 0;
}

}  // namespace engine::testing
