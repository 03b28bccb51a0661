#pragma once
// A sound ready for the mixer: mono float samples at the mixer's rate.

#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kMixRate = 48000;

struct Clip {
    std::string name;
    std::vector<float> samples;  // mono, kMixRate per second

    int frames() const { return static_cast<int>(samples.size()); }
    float seconds() const { return static_cast<float>(samples.size()) / kMixRate; }
};

// A clip, or the reason there is none.
struct ClipResult {
    std::shared_ptr<const Clip> clip;
    std::string error;

    explicit operator bool() const { return clip != nullptr; }
};

// Reads a WAV file of any format SDL knows and converts it to mono float at kMixRate.
ClipResult loadWav(const std::string& path);

}  // namespace engine
