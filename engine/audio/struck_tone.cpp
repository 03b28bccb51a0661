#include "engine/audio/struck_tone.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::synth {

namespace {
// Two doubles in one register, each worked on alone with IEEE arithmetic: the same
// results as one at a time, twice as many per instruction.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));
}  // namespace

// Eight rings' phasors and fades side by side, turned together with the same arithmetic
// as Ring::next: their chains of multiplies overlap instead of each waiting on its own.
struct RingLanes {
    static constexpr std::size_t kPairs = 4;
    static constexpr std::size_t kLanes = 2 * kPairs;
    std::array<Pair, kPairs> c{}, s{}, fade{}, turnCos{}, turnSin{}, shrink{};

    void load(std::size_t lane, const Ring& ring) {
        const std::size_t pair = lane / 2, half = lane % 2;
        c[pair][half] = ring.c_;
        s[pair][half] = ring.s_;
        fade[pair][half] = ring.fade_;
        turnCos[pair][half] = ring.turnCos_;
        turnSin[pair][half] = ring.turnSin_;
        shrink[pair][half] = ring.shrink_;
    }
    void store(std::size_t lane, Ring& ring, int samples) const {
        const std::size_t pair = lane / 2, half = lane % 2;
        ring.c_ = c[pair][half];
        ring.s_ = s[pair][half];
        ring.fade_ = fade[pair][half];
        ring.age_ += samples;
    }
    void turn(int times) {
        for (int t = 0; t < times; ++t) {
            for (std::size_t j = 0; j < kPairs; ++j) {
                const Pair nextS = s[j] * turnCos[j] + c[j] * turnSin[j];
                c[j] = c[j] * turnCos[j] - s[j] * turnSin[j];
                s[j] = nextS;
                fade[j] *= shrink[j];
            }
        }
    }
};

// Eight at a time, the longest first, so rings of about the same count share a pass;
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
