#include "engine/audio/struck_tone.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::synth {

// Four rings' phasors and fades side by side, turned together with the same arithmetic
// as Ring::next, so the compiler can run the lanes in parallel.
struct RingLanes {
    static constexpr std::size_t kLanes = 4;
    std::array<double, kLanes> c{}, s{}, fade{}, turnCos{}, turnSin{}, shrink{};

    void load(std::size_t lane, const Ring& ring) {
        c[lane] = ring.c_;
        s[lane] = ring.s_;
        fade[lane] = ring.fade_;
        turnCos[lane] = ring.turnCos_;
        turnSin[lane] = ring.turnSin_;
        shrink[lane] = ring.shrink_;
    }
    void store(std::size_t lane, Ring& ring, int samples) const {
        ring.c_ = c[lane];
        ring.s_ = s[lane];
        ring.fade_ = fade[lane];
        ring.age_ += samples;
    }
    void turn(int times) {
        for (int t = 0; t < times; ++t) {
            for (std::size_t j = 0; j < kLanes; ++j) {
                const double nextS = s[j] * turnCos[j] + c[j] * turnSin[j];
                c[j] = c[j] * turnCos[j] - s[j] * turnSin[j];
                s[j] = nextS;
                fade[j] *= shrink[j];
            }
        }
    }
};

// Four at a time, the longest first, so rings of about the same count share a pass;
// each pass runs to its shortest ring's count and finishes the rest alone.
void Ring::skip(std::span<Ring> rings, std::span<const int> samples) {
    std::vector<std::size_t> order(rings.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return samples[a] > samples[b]; });
    for (std::size_t first = 0; first < order.size(); first += RingLanes::kLanes) {
        const std::size_t count = std::min(RingLanes::kLanes, order.size() - first);
        RingLanes lanes;
        int shortest = samples[order[first]];
        for (std::size_t j = 0; j < count; ++j) {
            lanes.load(j, rings[order[first + j]]);
            shortest = std::min(shortest, samples[order[first + j]]);
        }
        lanes.turn(shortest);
        for (std::size_t j = 0; j < count; ++j) {
            Ring& ring = rings[order[first + j]];
            lanes.store(j, ring, shortest);
            for (int k = shortest; k < samples[order[first + j]]; ++k) ring.next();
        }
    }
}

}  // namespace engine::synth
