/*
 * Drives AudioSource through a running runtime and judges it by isPlaying(), the logged warnings
 * and single samples of the mix. A test builds its objects in load(), fetches the sources by path,
 * calls them, lets frames pass with seconds() and then reads level(). The two test clips have
 * fixed levels, so a sum such as kLongLevel + 2 * kShortLevel tells which sounds are heard and how
 * often. The timings lean on the short clip's length of 0.41 s.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "audio_scene.h"

namespace audiotest {
namespace {

using AudioSourceTest = AudioScene;

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningAndPlayingAgainRestarts) {
    load([&] { sound("A", kShort); });
    AudioSource& a = source("A");
    EXPECT_FALSE(a.isPlaying());
    a.play();
    seconds(0.3);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FLOAT_EQ(level(), kShortLevel);
    a.play();
    seconds(0.3);  // 0.6 s in: the first start would have ended at 0.41
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FLOAT_EQ(level(), kShortLevel);
    // Now 0.45 s after the restart, just past the clip's 0.41 s.
    seconds(0.15);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(level(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainSoundAtTheSourcesVolume) {
    load([&] { sound("A", kLong).setVolume(0.5f); });
    AudioSource& a = source("A");
    a.playOneShot(kShort);
    a.playOneShot(kShort, 0.5f);
    seconds(0.1);
    // The shots' own volumes add up to 1 + 0.5 = 1.5, and the source's volume of 0.5 scales the
    // sum.
    EXPECT_FLOAT_EQ(level(), 0.5f * 1.5f * kShortLevel);
    EXPECT_FALSE(a.isPlaying()) << "one-shots are not what play() started";
    a.play();
    a.playOneShot(kShort);
    seconds(0.1);
    // Three shots now overlap at 1 + 0.5 + 1 = 2.5, all scaled by the source's volume along with
    // the main sound.
    EXPECT_FLOAT_EQ(level(), 0.5f * (kLongLevel + 2.5f * kShortLevel));
    a.play();  // a restart cuts off only the main sound
    seconds(0.1);
    EXPECT_FLOAT_EQ(level(), 0.5f * (kLongLevel + 2.5f * kShortLevel));
    // The time is 0.45 s: the first two shots began at 0 and ended at 0.41, the third began at 0.1
    // and ends at 0.51.
    seconds(0.15);  // the first two shots are over, the third has 0.06 s left
    EXPECT_FLOAT_EQ(level(), 0.5f * (kLongLevel + kShortLevel));
}

TEST_F(AudioSourceTest, StopEndsEverySoundOfTheSourceAndNoOther) {
    load([&] {
        sound("A", kLong).setLoop(true);
        sound("B", kShort).setLoop(true);
    });
    AudioSource &a = source("A"), &b = source("B");
    a.play();
    a.playOneShot(kShort);
    b.play();
    seconds(0.1);
    EXPECT_FLOAT_EQ(level(), kLongLevel + 2 * kShortLevel);
    // At the next check the one-shot is only 0.2 s old and A's main sound loops, so neither could
    // have ended by itself.
    a.stop();
    seconds(0.1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_FLOAT_EQ(level(), kShortLevel);
}

// A plays the short clip, B the long one; the change is made to A only, before or
// after play(). Levels at 0.1, 0.3 and 0.6 s: A's end moves, B always sounds.
struct SourceChange {
    const char* name;
    bool beforePlay;
    std::function<void(AudioSource&)> change;
    // Expected sum of both sources at the three times, in order.
    std::array<float, 3> levels;
    bool aPlaysAt06;
    friend void PrintTo(const SourceChange& c, std::ostream* out) { *out << c.name; }
};

class ChangeOneSource : public AudioScene, public ::testing::WithParamInterface<SourceChange> {};

TEST_P(ChangeOneSource, LeavesTheOtherAlone) {
    const SourceChange& c = GetParam();
    load([&] {
        AudioSource& a = sound("A", kShort);
        // Applied before the scene has loaded, so play() must pick up a setting made earlier. The
        // other branch below changes a voice that has already been started.
        if (c.beforePlay) c.change(a);
        sound("B", kLong);
    });
    AudioSource &a = source("A"), &b = source("B");
    a.play();
    b.play();
    if (!c.beforePlay) c.change(a);
    seconds(0.1);
    EXPECT_FLOAT_EQ(level(), c.levels[0]) << "at 0.1 s";
    // The waits add up: 0.1, then 0.3, then 0.6 s since play().
    seconds(0.2);
    EXPECT_FLOAT_EQ(level(), c.levels[1]) << "at 0.3 s";
    seconds(0.3);
    EXPECT_FLOAT_EQ(level(), c.levels[2]) << "at 0.6 s";
    EXPECT_EQ(a.isPlaying(), c.aPlaysAt06);
    EXPECT_TRUE(b.isPlaying());
}

constexpr float kBoth = kShortLevel + kLongLevel;
constexpr float kHalfA = 0.5f * kShortLevel + kLongLevel;

// A's 0.41 s clip sets the expected levels. At pitch 2 it ends after about 0.205 s, so only B is
// left at 0.3 s; at pitch 0.5 it lasts 0.82 s and still sounds at 0.6 s. Volume scales A's share
// without moving its end, and a loop has no end.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeOneSource,
    ::testing::Values(
        SourceChange{"none", false, [](AudioSource&) {}, {kBoth, kBoth, kLongLevel}, false},
        SourceChange{"volume",
                     false,
                     [](AudioSource& s) { s.setVolume(0.5f); },
                     {kHalfA, kHalfA, kLongLevel},
                     false},
        SourceChange{"volume_before_play",
                     true,
                     [](AudioSource& s) { s.setVolume(0.5f); },
                     {kHalfA, kHalfA, kLongLevel},
                     false},
        SourceChange{"double_pitch",
                     false,
                     [](AudioSource& s) { s.setPitch(2); },
                     {kBoth, kLongLevel, kLongLevel},
                     false},
        SourceChange{"half_pitch_before_play",
                     true,
                     [](AudioSource& s) { s.setPitch(0.5f); },
                     {kBoth, kBoth, kBoth},
                     true},
        SourceChange{
            "loop", false, [](AudioSource& s) { s.setLoop(true); }, {kBoth, kBoth, kBoth}, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AudioSourceTest, PlaysEverySynthNameAndSoundFilesFromTheContentFolder) {
    for (const char* clip : {"C4", "F#3", "drum", "click", "tune", kShort}) {
        load([&] { sound("A", clip); });
        source("A").play();
        // Exactly one frame, so the clip has started but is still sounding.
        seconds(1.0 / 60);
        EXPECT_TRUE(source("A").isPlaying()) << clip;
        // A count of one also shows that loading the next scene ended the voice of the clip before
        // it.
        EXPECT_EQ(audio.engine().silentMixer()->activeVoices(), 1) << clip;
    }
    EXPECT_TRUE(warnings().empty());
}

TEST_F(AudioSourceTest, AnUnknownClipPlaysNothingAndWarnsOncePerObject) {
    load([&] {
        sound("A", "drumm");
        sound("B", "drumm");
        sound("C", kShort);
    });
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(warnings().size(), 2u) << "made while the scene loads";
    EXPECT_NE(warnings()[0].find("'A'"), std::string::npos) << warnings()[0];
    EXPECT_NE(warnings()[0].find("'drumm'"), std::string::npos) << warnings()[0];
    EXPECT_NE(warnings()[1].find("'B'"), std::string::npos) << warnings()[1];
    AudioSource& a = source("A");
    for (int i = 0; i < 3; ++i) {
        a.play();
        source("C").playOneShot("nope");
        // Each pass repeats A's bad clip through play() and through a new copy, and C's bad
        // one-shot. Over three passes this adds one warning in all, the first for C with 'nope'.
        runtime.instantiate(find("A"));  // a copy has the same path
    }
    seconds(0.1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(level(), 0);
    ASSERT_EQ(warnings().size(), 3u);
    EXPECT_NE(warnings()[2].find("'C' cannot play 'nope'"), std::string::npos) << warnings()[2];
    // A bad clip does not spoil the source: it plays as soon as it is given a known name.
    a.setClip("C4");
    a.play();
    seconds(0.1);
    EXPECT_TRUE(a.isPlaying());
}

}  // namespace
}  // namespace audiotest
