#pragma once
// A small generator with a fixed sequence per seed (SplitMix64), so effects that scatter
// things repeat exactly from run to run and on every platform.

#include <cstdint>
#include <string_view>

namespace engine {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
    float range(float low, float high) { return low + (high - low) * unit(); }

private:
    std::uint64_t state_;
};

// FNV-1a: a seed that stays the same for the same text.
inline std::uint64_t seedOf(std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

}  // namespace engine
