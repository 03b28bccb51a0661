#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/tone_score.h"
#include "pitch_estimate.h"
#include "spectrum.h"

namespace engine {
namespace {

float peak(const std::vector<float>& samples, std::size_t begin = 0, std::size_t end = SIZE_MAX) {
    float loudest = 0;
    for (std::size_t i = begin; i < std::min(end, samples.size()); ++i)
        loudest = std::max(loudest, std::fabs(samples[i]));
    return loudest;
}

// How sharply a looped wave bends where its end runs into its start (at the last sample
// and at the first), and the sharpest bend inside it: a seamless loop bends no more at the
// join than anywhere inside.
struct LoopBends {
    float intoStart = 0, atStart = 0, inside = 0;
};
LoopBends loopBends(const std::vector<float>& s) {
    const auto bend = [](float before, float at, float after) {
        return std::fabs(after - 2 * at + before);
    };
    LoopBends b;
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        b.inside = std::max(b.inside, bend(s[i - 1], s[i], s[i + 1]));
    const std::size_t n = s.size();
    b.intoStart = bend(s[n - 2], s[n - 1], s[0]);
    b.atStart = bend(s[n - 1], s[0], s[1]);
    return b;
}

// What the mixer hears: a score rendered for one pass, or the samples.
std::vector<float> samplesOf(const Clip& clip) {
    return clip.score ? clip.score->render() : clip.samples;
}

class SynthName : public ::testing::TestWithParam<const char*> {};

TEST_P(SynthName, MakesAnAudibleClipThatEndsQuietly) {
    const ClipResult result = synthesize(GetParam());
    ASSERT_TRUE(result) << result.error;
    const Clip& clip = *result.clip;
    EXPECT_EQ(clip.name, GetParam());
    ASSERT_GT(clip.frames(), kMixRate / 100);
    const std::vector<float> samples = samplesOf(clip);
    for (float s : samples) ASSERT_TRUE(std::isfinite(s));
    EXPECT_GT(peak(samples), 0.2f);
    EXPECT_LE(peak(samples), 0.8f);  // room for a few at once before the limiter
    if (clip.name != "tune") {       // the tune loops instead
        EXPECT_LT(std::fabs(samples.back()), 1e-3f) << "ends with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, SynthName,
                         ::testing::Values("drum", "kick", "tom", "bongo", "snare", "hihat",
                                           "cymbal", "click", "pop", "chime", "whoosh", "swoosh",
                                           "tune", "splash", "munch", "ding", "boing", "tada",
                                           "roar"));
INSTANTIATE_TEST_SUITE_P(Notes, SynthName,
                         ::testing::Values("C1", "A4", "F#3", "Bb5", "B7", "Db2", "E#4", "Cb7"));

TEST(Synth, RejectsUnknownNamesAndListsTheValidOnes) {
    for (const char* name : {"", "H4", "C8", "C0", "C#", "c4", "Cx4", "C#44", "A4 ", "drums",
                             "Drum", "file:pop.wav"}) {
        const ClipResult result = synthesize(name);
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.error.find(std::string("'").append(name).append("'")), std::string::npos);
        for (const char* listed : {"C4", "F#3", "Bb5", "drum", "cymbal", "tune", "splash"})
            EXPECT_NE(result.error.find(listed), std::string::npos) << listed;
    }
}

struct Note {
    const char* name;
    double hz;
};

class NotePitch : public ::testing::TestWithParam<Note> {};

TEST_P(NotePitch, SoundsAtItsEqualTemperedFrequency) {
    const ClipResult result = synthesize(GetParam().name);
    ASSERT_TRUE(result);
    const double measured =
        testing::estimateFrequency(result.clip->samples, kMixRate / 50, kMixRate / 10, kMixRate);
    EXPECT_NEAR(measured, GetParam().hz, GetParam().hz * 0.005) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Notes, NotePitch,
                         ::testing::Values(Note{"A4", 440.0}, Note{"A1", 55.0}, Note{"C4", 261.626},
                                           Note{"F#3", 184.997}, Note{"Gb3", 184.997},
                                           Note{"Bb5", 932.328}, Note{"C7", 2093.005},
                                           Note{"B7", 3951.066}));

TEST(Synth, NotesStrikeQuicklyAndDieAway) {
    const ClipResult note = synthesize("C4");
    const std::vector<float>& s = note.clip->samples;
    const float whole = peak(s);
    EXPECT_GT(peak(s, 0, kMixRate / 50), 0.9f * whole);  // loudest within 20 ms
    EXPECT_LT(peak(s, s.size() - kMixRate / 5), 0.1f * whole);
    EXPECT_NEAR(note.clip->seconds(), 1.5, 0.01);
}

// A drum kit whose drums a child can tell apart: each head sounds clearly higher than the
// one before it, once its pitch has settled 0.1 s after the stroke.
TEST(Synth, DrumHeadsRiseInPitchFromKickToBongo) {
    double below = 0;
    for (const char* name : {"kick", "drum", "tom", "bongo"}) {
        const ClipResult drum = synthesize(name);
        ASSERT_TRUE(drum) << drum.error;
        const double hz =
            testing::estimateFrequency(drum.clip->samples, kMixRate / 10, kMixRate / 10, kMixRate);
        EXPECT_GT(hz, below * 1.25) << name;
        below = hz;
    }
}

// The dinosaur's roar is a long, low voice: at its highest it is still far under the
// children's voices (the giggle starts over 500 Hz).
TEST(Synth, TheRoarIsALongLowVoice) {
    const ClipResult roar = synthesize("roar");
    ASSERT_TRUE(roar) << roar.error;
    EXPECT_GE(roar.clip->seconds(), 1.0f);
    for (double at : {0.3, 0.4}) {
        const double hz = testing::estimateFrequency(
            roar.clip->samples, static_cast<int>(at * kMixRate), kMixRate / 20, kMixRate);
        EXPECT_GT(hz, 100) << at;
        EXPECT_LT(hz, 180) << at;
    }
}

TEST(Synth, NoiseSoundsAreTheSameEveryTime) {
    for (const char* name : {"cymbal", "snare", "hihat", "splash", "munch", "whoosh", "roar"})
        EXPECT_EQ(synthesize(name).clip->samples, synthesize(name).clip->samples) << name;
}

// Played on loop, the wave runs on from the last sample into the first as smoothly as
// anywhere inside the tune: a tail cut at the end would jump.
TEST(Synth, TheTuneLoopsWithoutASeam) {
    const std::vector<float> s = samplesOf(*synthesize("tune").clip);
    const LoopBends bends = loopBends(s);
    EXPECT_LE(bends.intoStart, bends.inside);
    EXPECT_LE(bends.atStart, bends.inside);
    EXPECT_GT(peak(s, s.size() - kMixRate / 2), 0.01f);  // still sounding into the loop point
}

// The disc player's tunes: short loops kept as notes (the samples of four would be
// megabytes), each seamless, and each its own tune rather than another's notes.
TEST(Synth, EachDiscPlaysAShortSeamlessLoopOfItsOwn) {
    std::vector<std::vector<int>> melodies;
    for (const char* name : {"disc1", "disc2", "disc3", "disc4"}) {
        const ClipResult disc = synthesize(name);
        ASSERT_TRUE(disc) << disc.error;
        ASSERT_TRUE(disc.clip->score) << name;
        EXPECT_TRUE(disc.clip->samples.empty()) << name;
        EXPECT_GE(disc.clip->seconds(), 4.0f) << name;
        EXPECT_LE(disc.clip->seconds(), 12.0f) << name;
        const std::vector<float> s = samplesOf(*disc.clip);
        EXPECT_GT(peak(s), 0.2f) << name;
        EXPECT_LE(peak(s), 0.8f) << name;
        const LoopBends bends = loopBends(s);
        EXPECT_LE(bends.intoStart, bends.inside) << name;
        EXPECT_LE(bends.atStart, bends.inside) << name;
        // The loudest pitch of each tenth of the first second: the tune's outline.
        std::vector<int> melody;
        for (int at = 0; at < 10; ++at)
            melody.push_back(static_cast<int>(
                std::lround(12 * std::log2(testing::strongestBetween(s, at * kMixRate / 10,
                                                                     kMixRate / 10, 150, 2000) /
                                           440.0))));
        for (const std::vector<int>& other : melodies) EXPECT_NE(melody, other) << name;
        melodies.push_back(melody);
    }
}

// The music plays for as long as a child does: a tune of half a minute or more, whose
// second half is not the first again.
TEST(Synth, TheTuneRunsHalfAMinuteBeforeItRepeats) {
    const ClipResult tune = synthesize("tune");
    EXPECT_GE(tune.clip->seconds(), 30.0f);
    const std::vector<float> s = samplesOf(*tune.clip);
    const std::size_t half = s.size() / 2;
    EXPECT_FALSE(std::equal(s.begin(), s.begin() + half, s.begin() + half));
}

}  // namespace
}  // namespace engine
