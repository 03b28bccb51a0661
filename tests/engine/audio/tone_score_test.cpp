#include "engine/audio/tone_score.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/audio/synth_sounds.h"

namespace engine {
namespace {

constexpr std::array<synth::Partial, 3> kTone{{{1, 1}, {3, 0.3f}, {40, 0.5f}}};  // 40x: cut

// A tenth of a second, its tones listed out of time order, two struck together, and tails
// that run past the end, one of them by almost the whole score.
constexpr int kFrames = 4800;
const std::vector<ToneScore::Tone> kTones{
    {4000, 660, 0.05, 0.5f, kTone},   {0, 440, 0.02, 1.0f, kTone},
    {4000, 880, 0.03, 0.7f, kTone},   {2400, 523, 0.01, 0.9f, kTone},
    {4790, 1200, 0.099, 0.4f, kTone}, {4000, 300, 0.001, 0.2f, kTone},
};

// The score as one clip: every tone added in order, tails folded onto the start.
std::vector<float> whole(float scale) {
    std::vector<float> out(kFrames);
    for (const ToneScore::Tone& tone : kTones)
        synth::addTone(out, tone.start, tone.hz, tone.seconds, tone.gain, tone.partials, true);
    for (float& s : out) s *= scale;
    return out;
}

TEST(ToneScore, ACursorRendersTheWholeClipSampleForSampleLoopAfterLoop) {
    const ToneScore score(kFrames, kTones, 0.8f);
    ASSERT_EQ(score.frames(), kFrames);
    const std::vector<float> expected = whole(0.8f);
    ToneCursor cursor;
    for (int round = 0; round < 2; ++round) {  // a restarted cursor starts over
        cursor.start(score);
        for (int i = 0; i < 3 * kFrames; ++i)
            ASSERT_EQ(cursor.next(), expected[i % kFrames]) << "round " << round << " frame " << i;
    }
    cursor.stop();
    EXPECT_FALSE(cursor.busy());
}

// The tune that plays is the one a whole synthesis makes, across the loop point too,
// without its samples ever being held.
TEST(ToneScore, TheStreamedTuneIsTheWholeTune) {
    const std::vector<float> expected = synth::tune();
    const auto score = synth::tuneScore();
    ASSERT_EQ(score->frames(), static_cast<int>(expected.size()));
    ToneCursor cursor;
    cursor.start(*score);
    const std::size_t frames = expected.size() + kMixRate;
    for (std::size_t i = 0; i < frames; ++i)
        ASSERT_EQ(cursor.next(), expected[i % expected.size()]) << "frame " << i;
}

}  // namespace
}  // namespace engine
