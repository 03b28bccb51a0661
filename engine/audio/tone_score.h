#pragma once
// Looping music kept as the struck tones it is made of and rendered as it plays: half a
// minute of samples is megabytes and a noticeable wait at start-up, its notes are not.
// A cursor renders exactly what adding every tone into one clip, tails past the end
// folded onto the start, would hold.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/struck_tone.h"

namespace engine {

class ToneScore {
public:
    struct Tone {
        int start;  // frame, 0 <= start < the score's frames
        double hz;
        double seconds;  // rings for framesFor(seconds) <= the score's frames
        float gain;
        std::span<const synth::Partial> partials;
    };

    // `frames` long; every sample is the sum of the tones there, in the order given,
    // times `scale`.
    ToneScore(int frames, std::span<const Tone> tones, float scale);

    int frames() const { return frames_; }
    // One pass at once, for looking at the sound rather than playing it.
    std::vector<float> render() const;

private:
    friend class ToneCursor;

    // `order` is where the overtone stands in the sum: tone by tone, overtone by overtone.
    struct Ringing {
        int order = 0;
        synth::Ring ring;
    };
    struct Onset {
        int start = 0;
        Ringing ringing;
    };

    int frames_;
    float scale_;
    std::vector<Onset> onsets_;     // by start, then order
    std::vector<Ringing> atStart_;  // the tails that run past the end, as they ring at frame 0
};

// Where a voice is in a score. Renders on the audio thread without allocating; it holds up
// to kMaxRinging overtones at once (the tune needs about thirty).
class ToneCursor {
public:
    static constexpr int kMaxRinging = 64;

    void start(const ToneScore& score);  // at frame 0
    void stop() { score_ = nullptr; }
    bool busy() const { return score_ != nullptr; }

    // The sample at the cursor, then one on; after the last frame comes the first again.
    float next();

private:
    void add(const ToneScore::Ringing& ringing);

    const ToneScore* score_ = nullptr;
    int position_ = 0;
    std::size_t onset_ = 0;
    int count_ = 0;
    std::array<ToneScore::Ringing, kMaxRinging> ringing_{};
};

}  // namespace engine
