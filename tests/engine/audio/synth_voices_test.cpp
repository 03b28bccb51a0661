// The music room's voices told apart by ear, measured: the piano's overtones are its
// harmonics, a xylophone bar rings its twelfth and dies at once, a bell rings between
// the harmonics, and drum skins thump and are gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tone_score.h"
#include "tests/engine/audio/spectrum.h"

namespace engine {
namespace {

using testing::levelAt;

constexpr int kWindow = kMixRate / 5;  // 0.2 s: a few hertz apart at these pitches

std::vector<float> samplesOf(const std::string& name) {
    const ClipResult result = synthesize(name);
    EXPECT_TRUE(result) << result.error;
    if (!result) return {};
    return result.clip->score ? result.clip->score->render() : result.clip->samples;
}

// What sets a voice apart, each as a share of the fundamental: its overtones at 2, 2.76
// and 3 times the note in the first 0.2 s, and the fundamental left half a second later.
struct Voice {
    const char* name;
    double hz;
    double second[2];   // at 2 x, the octave: a harmonic
    double bellish[2];  // at 2.76 x: between harmonics
    double twelfth[2];  // at 3 x
    double left[2];     // the fundamental at 0.5 s against at 0.02 s
    friend void PrintTo(const Voice& v, std::ostream* out) { *out << v.name; }
};

class VoiceSpectrum : public ::testing::TestWithParam<Voice> {};

TEST_P(VoiceSpectrum, HasTheOvertonesAndTheRingOfItsInstrument) {
    const Voice& v = GetParam();
    const std::vector<float> s = samplesOf(v.name);
    ASSERT_GT(s.size(), static_cast<std::size_t>(kMixRate / 2));
    const int early = kMixRate / 50;
    const double fundamental = levelAt(s, early, kWindow, v.hz);
    ASSERT_GT(fundamental, 0.05);
    auto within = [&](const char* what, double value, const double(&range)[2]) {
        EXPECT_GE(value, range[0]) << what;
        EXPECT_LE(value, range[1]) << what;
    };
    within("octave", levelAt(s, early, kWindow, 2 * v.hz) / fundamental, v.second);
    within("2.76 x", levelAt(s, early, kWindow, 2.76 * v.hz) / fundamental, v.bellish);
    within("twelfth", levelAt(s, early, kWindow, 3 * v.hz) / fundamental, v.twelfth);
    std::vector<float> heard = s;  // silence once the clip is over
    heard.resize(std::max(heard.size(), static_cast<std::size_t>(kMixRate / 2 + kWindow)));
    within("left after 0.5 s", levelAt(heard, kMixRate / 2, kWindow, v.hz) / fundamental, v.left);
}

// Each voice at the bottom and near the top of the keyboards' range.
INSTANTIATE_TEST_SUITE_P(
    Keyboards, VoiceSpectrum,
    ::testing::Values(Voice{"C4", 261.63, {0.2, 1}, {0, 0.05}, {0.08, 1}, {0.12, 0.42}},
                      Voice{"C5", 523.25, {0.2, 1}, {0, 0.05}, {0.08, 1}, {0.12, 0.42}},
                      Voice{"xylophone C5", 523.25, {0, 0.03}, {0, 0.05}, {0.15, 1}, {0, 0.08}},
                      Voice{"xylophone F6", 1396.9, {0, 0.03}, {0, 0.05}, {0.15, 1}, {0, 0.08}},
                      Voice{"bell C5", 523.25, {0, 0.03}, {0.2, 1}, {0, 0.05}, {0.15, 0.6}},
                      Voice{"bell F6", 1396.9, {0, 0.03}, {0.2, 1}, {0, 0.05}, {0.15, 0.6}}));

// A skin is struck, not sung: its body falls in pitch, and its sound is gone before a
// bar or a bell has stopped ringing.
TEST(SkinVoices, ThumpAndAreGone) {
    for (const char* name : {"kick", "drum", "tom", "bongo", "snare"}) {
        const std::vector<float> s = samplesOf(name);
        ASSERT_GT(s.size(), static_cast<std::size_t>(kMixRate / 4)) << name;
        auto energy = [&](double from, double to) {
            double sum = 0;
            for (int i = static_cast<int>(from * kMixRate);
                 i < static_cast<int>(to * kMixRate) && i < static_cast<int>(s.size()); ++i)
                sum += double(s[i]) * s[i];
            return sum;
        };
        EXPECT_LT(energy(0.45, 0.55), 0.02 * energy(0, 0.1)) << name;
    }
    for (const char* name : {"kick", "drum", "tom"}) {
        const std::vector<float> s = samplesOf(name);
        const int shortWindow = kMixRate / 40;
        const double struck = testing::strongestBetween(s, 0, shortWindow, 40, 1000);
        const double after = testing::strongestBetween(s, kMixRate / 10, shortWindow, 40, 1000);
        EXPECT_GT(struck, 1.2 * after) << name;
    }
}

TEST(KeyVoices, NameANoteAfterTheVoiceAndNothingElse) {
    // Kept as notes: two keyboards of samples would be megabytes for the whole run.
    for (const char* name : {"xylophone C5", "bell Bb4", "xylophone F#6", "bell C7"}) {
        EXPECT_TRUE(isSynthName(name)) << name;
        const ClipResult made = synthesize(name);
        ASSERT_TRUE(made) << name;
        EXPECT_TRUE(made.clip->score && made.clip->samples.empty()) << name;
        EXPECT_LE(made.clip->seconds(), 2.0f) << name;
    }
    for (const char* name : {"xylophone", "bell ", "bell H4", "harp C4", "bell  C4", "Bell C4",
                             "xylophoneC5", "disc5"}) {
        EXPECT_FALSE(isSynthName(name)) << name;
        const ClipResult result = synthesize(name);
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.error.find("xylophone C5"), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace engine
