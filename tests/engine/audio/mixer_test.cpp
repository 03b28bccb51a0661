/*
 * Drives the mixer directly on the test's thread: commands go in through apply(), samples come out
 * of mix(), and clips that are finished with come back on the release queue. Constant clips make a
 * sum of voices readable from one sample, and ramps show the position inside a clip. Commands
 * carry plain pointers, so a clip has to stay in place while a voice reads it. Later tests compare
 * a clip that holds a score with the same sound as samples, and use up the limited voices and
 * cursors.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/synth_sounds.h"
#include "engine/audio/tone_score.h"

namespace engine {
namespace {

Clip constant(float value, int frames) {
    return {"constant", std::vector<float>(frames, value)};
}

// 0, 0.001, 0.002, ...: every frame says where in the clip the voice is.
Clip ramp(int frames) {
    Clip clip{"ramp", std::vector<float>(frames)};
    for (int i = 0; i < frames; ++i) clip.samples[i] = 0.001f * i;
    return clip;
}

class MixerTest : public ::testing::Test {
protected:
    // Mixes `frames` frames and returns the left channel; checks the right matches.
    std::vector<float> mix(int frames) {
        // Filled with a value no clip holds, so a frame that mix() leaves unwritten or adds to
        // shows up in the callers' checks.
        std::vector<float> stereo(2 * frames, 99.0f);
        mixer.mix(stereo.data(), frames);
        std::vector<float> left(frames);
        for (int i = 0; i < frames; ++i) {
            left[i] = stereo[2 * i];
            EXPECT_EQ(stereo[2 * i + 1], left[i]) << "frame " << i;
        }
        return left;
    }

    // How often each clip came back on the release queue.
    std::map<const Clip*, int> released() {
        // Popping empties the queue, so each call counts just the clips returned since the one
        // before.
        std::map<const Clip*, int> counts;
        for (const Clip* clip = nullptr; releases.pop(clip);) ++counts[clip];
        return counts;
    }

    // Declared before the mixer, which is built on it and is destroyed first.
    ReleaseQueue releases;
    Mixer mixer{releases};
};

TEST_F(MixerTest, OneShotsOverlapAndSum) {
    const Clip shortClip = constant(0.1f, 100), longClip = constant(0.2f, 200);
    mixer.apply(commands::playOneShot(1, &shortClip, 1, 1, 1));
    mixer.apply(commands::playOneShot(1, &longClip, 1, 1, 1));
    const std::vector<float> out = mix(300);
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[99], 0.3f);
    EXPECT_FLOAT_EQ(out[100], 0.2f);
    EXPECT_FLOAT_EQ(out[199], 0.2f);
    EXPECT_EQ(out[200], 0.0f);
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST_F(MixerTest, PlayRestartsTheSourcesMainVoiceFromTheStart) {
    const Clip first = ramp(1000), second = ramp(1000);
    mixer.apply(commands::play(1, &first, 1, 1, false));
    // Sample 499 of the ramp is 0.499, so the voice is halfway in when it is replaced; starting
    // over then shows as 0 in the next mix.
    EXPECT_FLOAT_EQ(mix(500)[499], 0.499f);
    mixer.apply(commands::play(1, &second, 1, 1, false));
    const std::vector<float> out = mix(10);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[9], 0.009f);
    EXPECT_EQ(mixer.voicesOf(1), 1);
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&first, 1}}));
}

TEST_F(MixerTest, StopEndsEveryVoiceOfTheSourceAndNoOther) {
    const Clip loud = constant(0.2f, 1000), other = constant(0.05f, 1000);
    mixer.apply(commands::play(1, &loud, 1, 1, true));
    mixer.apply(commands::playOneShot(1, &loud, 1, 1, 1));
    mixer.apply(commands::playOneShot(1, &loud, 1, 1, 1));
    mixer.apply(commands::play(2, &other, 1, 1, false));
    mix(10);
    mixer.apply(commands::stop(1));
    EXPECT_EQ(mixer.voicesOf(1), 0);
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_TRUE(mixer.isPlaying(2));
    EXPECT_FLOAT_EQ(mix(1)[0], 0.05f);
    // One return per voice, not per clip: the main voice and two one-shots each held `loud`, while
    // `other` is still being read and so is absent.
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&loud, 3}}));
}

// Source 1 plays a main voice (0.2) and a one-shot (0.1), source 2 a main voice
// (0.05); all are 100 frames long. A change to source 1 must move both its voices
// and leave source 2 alone.
struct SourceChange {
    const char* name;
    Command change;
    // Left-channel samples expected at frames 0, 75 and 150; the last lies beyond the 100-frame
    // clips, so only a loop is heard there.
    float at0, at75, at150;
};

class MixerSourceChange : public MixerTest, public ::testing::WithParamInterface<SourceChange> {};

TEST_P(MixerSourceChange, MovesOnlyThatSource) {
    const Clip main = constant(0.2f, 100), shot = constant(0.1f, 100), other = constant(0.05f, 100);
    mixer.apply(commands::play(1, &main, 1, 1, false));
    mixer.apply(commands::playOneShot(1, &shot, 1, 1, 1));
    mixer.apply(commands::play(2, &other, 1, 1, false));
    mixer.apply(GetParam().change);
    const std::vector<float> out = mix(200);
    EXPECT_NEAR(out[0], GetParam().at0, 1e-6);
    EXPECT_NEAR(out[75], GetParam().at75, 1e-6);
    EXPECT_NEAR(out[150], GetParam().at150, 1e-6);
}

// Unchanged, the sum is 0.2 + 0.1 + 0.05 = 0.35; source 3 has no voices. Volume 0.5 gives 0.3 *
// 0.5 + 0.05 = 0.2. Pitch 2 ends source 1 after 50 frames, leaving 0.05 at frame 75. Looping holds
// just the main voice, so 0.2 is left at 150 while the one-shot ends.
INSTANTIATE_TEST_SUITE_P(
    Changes, MixerSourceChange,
    ::testing::Values(SourceChange{"nothing", commands::setVolume(3, 0), 0.35f, 0.35f, 0},
                      SourceChange{"volume", commands::setVolume(1, 0.5f), 0.2f, 0.2f, 0},
                      SourceChange{"pitch", commands::setPitch(1, 2), 0.35f, 0.05f, 0},
                      SourceChange{"loop", commands::setLoop(1, true), 0.35f, 0.35f, 0.2f},
                      SourceChange{"stop", commands::stop(1), 0.05f, 0.05f, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MixerTest, LoopKeepsPlayingPastTheClipsEnd) {
    const Clip clip = ramp(100);
    mixer.apply(commands::play(1, &clip, 1, 1, true));
    const std::vector<float> out = mix(350);
    for (int i : {0, 99, 100, 199, 250, 349}) EXPECT_FLOAT_EQ(out[i], 0.001f * (i % 100)) << i;
    EXPECT_TRUE(mixer.isPlaying(1));
    // 350 frames are three and a half passes, so 50 frames remain: turning the loop off finishes
    // the pass rather than cutting it.
    mixer.apply(commands::setLoop(1, false));
    mix(49);
    EXPECT_TRUE(mixer.isPlaying(1));
    mix(1);  // the last frame of this pass
    EXPECT_FALSE(mixer.isPlaying(1));
}

// Between the last sample and the first, a pitched loop reads the first again, not silence.
TEST_F(MixerTest, APitchedLoopHasNoSeam) {
    const Clip clip = constant(0.2f, 100);
    // At 0.7 per frame, 142 steps reach position 99.4, between sample 99 and sample 0; fading
    // toward silence there would give 0.12 in place of 0.2.
    mixer.apply(commands::play(1, &clip, 1, 0.7f, true));
    for (float s : mix(1000)) ASSERT_FLOAT_EQ(s, 0.2f);
}

TEST_F(MixerTest, PitchReadsBetweenSamplesAndScalesTheLength) {
    const Clip clip = ramp(100);
    mixer.apply(commands::play(1, &clip, 1, 0.5f, false));
    const std::vector<float> out = mix(199);
    // Frame 21 reads position 10.5, halfway between 0.010 and 0.011. At half speed 100 samples
    // last 200 frames, so after 199 the voice has one to go.
    EXPECT_FLOAT_EQ(out[20], 0.010f);
    EXPECT_FLOAT_EQ(out[21], 0.0105f);
    EXPECT_TRUE(mixer.isPlaying(1));
    mix(1);
    EXPECT_FALSE(mixer.isPlaying(1));
}

// Whatever a script passes, the audio thread stays inside the clip and the output finite.
TEST_F(MixerTest, WildPitchAndVolumeStayInsideTheClip) {
    const Clip clip = ramp(64);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float wild : {nan, inf, -inf, -3.0f, 0.0f, 1e9f}) {
        mixer.apply(commands::play(1, &clip, wild, wild, false));
        mixer.apply(commands::playOneShot(1, &clip, wild, wild, wild));
        // 1025 frames outlast the 64 samples at a sixteenth of normal speed, so the empty pool
        // below demands that zero, negative and NaN pitches also end up at a speed that finishes.
        const std::vector<float> out = mix(64 * 16 + 1);
        for (float s : out) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1) << wild;
        EXPECT_EQ(mixer.activeVoices(), 0) << wild;
    }
}

TEST_F(MixerTest, ManyLoudVoicesAreLimitedWithoutClipping) {
    const Clip loud = constant(0.9f, 100), quiet = constant(-0.3f, 100);
    for (int i = 0; i < Mixer::kVoices; ++i) mixer.apply(commands::playOneShot(1, &loud, 1, 1, 1));
    const float limited = mix(1)[0];
    EXPECT_LE(limited, 1.0f);
    EXPECT_GT(limited, 0.95f);
    // The quiet sound is mixed right after the loud ones, so a gain still lowered from limiting
    // them would show.
    mixer.apply(commands::stop(1));
    mixer.apply(commands::playOneShot(1, &quiet, 1, 1, 1));
    EXPECT_FLOAT_EQ(mix(1)[0], -0.3f);  // quiet sound passes untouched
}

// Every clip pointer a command brought in comes back exactly once: when its voice ends,
// is replaced, stopped or stolen, or when it never got one.
TEST_F(MixerTest, EveryClipComesBackOnce) {
    const Clip a = constant(0.1f, 10), b = constant(0.1f, 1000), c = constant(0.1f, 1000);
    const Clip empty{"empty", {}};
    mixer.apply(commands::play(1, &a, 1, 1, false));         // ends
    mixer.apply(commands::play(2, &b, 1, 1, true));          // replaced below
    mixer.apply(commands::play(2, &c, 1, 1, true));          // stopped below
    mixer.apply(commands::playOneShot(3, &empty, 1, 1, 1));  // nothing to play
    mix(20);
    mixer.apply(commands::stop(2));
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&a, 1}, {&b, 1}, {&c, 1}, {&empty, 1}}));
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST_F(MixerTest, AFullPoolGivesUpTheOldestOneShotButNoMainVoice) {
    const Clip first = constant(0.01f, 1000), rest = constant(0.01f, 1000);
    mixer.apply(commands::playOneShot(1, &first, 1, 1, 1));
    // Fills the rest of the pool, so that the one-shot after it finds no free voice and must take
    // the oldest.
    for (int i = 1; i < Mixer::kVoices; ++i) mixer.apply(commands::playOneShot(1, &rest, 1, 1, 1));
    mixer.apply(commands::playOneShot(1, &rest, 1, 1, 1));
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&first, 1}}));
    EXPECT_EQ(mixer.activeVoices(), Mixer::kVoices);

    mixer.apply(commands::stop(1));
    // Discards the returns so far, so the count below covers only the second half.
    released();
    // Now each voice is a main voice, and none may be taken: the extra play is refused and its
    // clip returned at once.
    for (SourceId s = 1; s <= Mixer::kVoices; ++s)
        mixer.apply(commands::play(s, &rest, 1, 1, true));
    mixer.apply(commands::play(Mixer::kVoices + 1, &first, 1, 1, true));
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&first, 1}}));
    EXPECT_FALSE(mixer.isPlaying(Mixer::kVoices + 1));
    EXPECT_EQ(mixer.voicesOf(1), 1);
}

// A short looping score, and the same as plain samples.
struct ScoreClips {
    static constexpr std::array<synth::Partial, 2> kTone{{{1, 1}, {2, 0.4f}}};
    static constexpr int kFrames = 2000;

    ScoreClips() {
        const std::vector<ToneScore::Tone> tones{{0, 300, 0.02, 1, kTone},
                                                 {1500, 450, 0.025, 0.8f, kTone}};
        // Both clips come from one score: the first carries the score itself, the second its
        // rendered samples.
        score.score = std::make_shared<const ToneScore>(kFrames, tones, 0.5f);
        samples.samples = score.score->render();
    }

    Clip score{"score", {}};
    Clip samples{"samples", {}};
};

struct Playing {
    float pitch;
    bool loop;
};

class MixerScore : public ::testing::TestWithParam<Playing> {};

// Whatever the pitch, a score sounds as its samples would, through the loop point and to
// the end of a pass that does not loop.
TEST_P(MixerScore, SoundsAsItsSamplesWould) {
    const ScoreClips clips;
    ReleaseQueue releases;
    Mixer streamed{releases}, plain{releases};
    streamed.apply(commands::play(1, &clips.score, 0.7f, GetParam().pitch, GetParam().loop));
    plain.apply(commands::play(1, &clips.samples, 0.7f, GetParam().pitch, GetParam().loop));
    for (int round = 0; round < 5; ++round) {
        std::vector<float> a(2 * 1500), b(2 * 1500);
        streamed.mix(a.data(), 1500);
        plain.mix(b.data(), 1500);
        // Exact equality, not a tolerance: a streamed score must yield the very samples that
        // rendering does.
        ASSERT_EQ(a, b) << "round " << round;
        ASSERT_EQ(streamed.isPlaying(1), plain.isPlaying(1)) << "round " << round;
    }
}

// Over the test's 7500 frames, pitch 1 crosses the clip's end at frame 2000, in the second round;
// 0.3 reaches it near frame 6667, in the last; 16 loops every 125 frames.
INSTANTIATE_TEST_SUITE_P(Pitches, MixerScore,
                         ::testing::Values(Playing{1, true}, Playing{1, false},
                                           Playing{1.25f, true}, Playing{0.3f, false},
                                           Playing{16, true}));

// A score needs a cursor: with every cursor playing one, another does not start, and its
// clip comes back at once.
TEST_F(MixerTest, ScoresPlayOnlyWhileACursorIsFree) {
    const ScoreClips clips;
    for (SourceId s = 1; s <= Mixer::kCursors; ++s)
        mixer.apply(commands::play(s, &clips.score, 1, 1, true));
    mixer.apply(commands::playOneShot(1, &clips.score, 1, 1, 1));
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&clips.score, 1}}));
    EXPECT_EQ(mixer.activeVoices(), Mixer::kCursors);

    mixer.apply(commands::stop(2));
    mixer.apply(commands::playOneShot(1, &clips.score, 1, 1, 1));
    mix(10);
    // This one return is source 2's, from the stop; the new one-shot took the freed cursor and
    // still holds its own pointer.
    EXPECT_EQ(released(), (std::map<const Clip*, int>{{&clips.score, 1}}));
    EXPECT_EQ(mixer.voicesOf(1), 2);
}

}  // namespace
}  // namespace engine
