#pragma once
// A sound ready for the mixer: mono float samples at the mixer's rate, or a score the
// mixer renders as it plays.

#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kMixRate = 48000;

class ToneScore;

struct Clip {
    std::string name;
    std::vector<float> samples;  // mono, kMixRate per second; empty with a score
    std::shared_ptr<const ToneScore> score = nullptr;

    int frames() const;
    float seconds() const { return static_cast<float>(frames()) / kMixRate; }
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
