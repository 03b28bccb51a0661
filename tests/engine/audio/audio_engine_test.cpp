#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/audio/silent_device.h"
#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const Clip> constantClip(double seconds, float value = 0.1f) {
    return std::make_shared<const Clip>(
        Clip{"constant", std::vector<float>(static_cast<std::size_t>(seconds * kMixRate), value)});
}

using testkit::LogCapture;

class SilentAudio : public ::testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) audio.update(kFrame);
    }

    AudioEngine audio{AudioOutput::Silent};
    const Mixer& mixer = *audio.silentMixer();
};

// A 0.41 s clip (so no end lands on a frame boundary), changed at frame `at`.
// `endsAt`: the first frame after which it no longer plays; 0: still playing at 120.
struct Scenario {
    const char* name;
    float pitch;
    bool loop;
    int at;
    std::function<void(AudioEngine&, SourceId)> change;
    int endsAt;
};

class MainSideClock : public SilentAudio, public ::testing::WithParamInterface<Scenario> {};

TEST_P(MainSideClock, AgreesWithTheMixerEveryFrame) {
    const Scenario& scenario = GetParam();
    const std::shared_ptr<const Clip> clip = constantClip(0.41);
    const SourceId source = audio.createSource();
    audio.play(source, clip, 1, scenario.pitch, scenario.loop);
    for (int frame = 1; frame <= 120; ++frame) {
        audio.update(kFrame);
        const bool expected = scenario.endsAt == 0 || frame < scenario.endsAt;
        ASSERT_EQ(audio.isPlaying(source), expected) << "frame " << frame;
        ASSERT_EQ(mixer.isPlaying(source), expected) << "frame " << frame;
        if (frame == scenario.at) scenario.change(audio, source);
    }
}

const auto kNoChange = [](AudioEngine&, SourceId) {};

INSTANTIATE_TEST_SUITE_P(
    Scenarios, MainSideClock,
    ::testing::Values(
        Scenario{"plain", 1, false, 0, kNoChange, 25},
        Scenario{"double_speed", 2, false, 0, kNoChange, 13},
        Scenario{"half_speed", 0.5f, false, 0, kNoChange, 50},
        Scenario{"looping", 1, true, 0, kNoChange, 0},
        // 1.0 s in, 0.18 s into the third pass; 0.23 s are left.
        Scenario{"loop_turned_off", 1, true, 60,
                 [](AudioEngine& a, SourceId s) { a.setLoop(s, false); }, 74},
        Scenario{"sped_up", 1, false, 6, [](AudioEngine& a, SourceId s) { a.setPitch(s, 3); }, 13},
        Scenario{"stopped", 1, false, 6, [](AudioEngine& a, SourceId s) { a.stop(s); }, 7},
        Scenario{"restarted", 1, false, 20,
                 [](AudioEngine& a, SourceId s) { a.play(s, constantClip(0.41)); }, 45}),
    [](const auto& test) { return std::string(test.param.name); });

// Hears the last mixed sample of each frame.
class LastSample : public MixListener {
public:
    void heard(const float* stereo, int frames) override {
        if (frames > 0) last = stereo[2 * frames - 2];
    }
    float last = 0;
};

// A disc on the player lowers the place music while it plays; the music, its volume
// changes and its one-shots included, comes back up once the disc stops or runs out.
TEST_F(SilentAudio, MusicSinksWhileADuckingSourcePlaysAndComesBackAfter) {
    LastSample ear;
    ASSERT_TRUE(audio.listen(&ear));
    const SourceId music = audio.createSource(), disc = audio.createSource();
    const SourceId other = audio.createSource();  // neither music nor ducking
    audio.setMusic(music, true);
    audio.setDucking(disc, 0.25f);
    audio.play(music, constantClip(20, 0.1f), 0.5f, 1, true);
    frames(2);
    EXPECT_NEAR(ear.last, 0.05f, 1e-5f);

    audio.play(disc, constantClip(20, 0), 1, 1, true);
    frames(1);
    EXPECT_GT(audio.musicLevel(), 0.25f) << "glides rather than jumps";
    EXPECT_LT(audio.musicLevel(), 1.0f);
    frames(30);
    EXPECT_FLOAT_EQ(audio.musicLevel(), 0.25f);
    EXPECT_NEAR(ear.last, 0.0125f, 1e-5f);
    audio.setVolume(music, 0.8f);
    audio.play(other, constantClip(20, 0.1f), 0.5f, 1, true);
    frames(1);
    EXPECT_NEAR(ear.last, 0.02f + 0.05f, 1e-5f) << "music ducked, the other source not";
    audio.stop(other);

    audio.stop(disc);
    frames(30);
    EXPECT_FLOAT_EQ(audio.musicLevel(), 1);
    EXPECT_NEAR(ear.last, 0.08f, 1e-5f);

    audio.play(disc, constantClip(0.2, 0));  // runs out by itself
    frames(9);
    EXPECT_LT(audio.musicLevel(), 0.75f);
    frames(40);
    EXPECT_FLOAT_EQ(audio.musicLevel(), 1);
    audio.listen(nullptr);
}

TEST_F(SilentAudio, OneShotsDoNotCountAsTheSourcePlaying) {
    const SourceId source = audio.createSource();
    audio.playOneShot(source, constantClip(1));
    audio.playOneShot(source, constantClip(1));
    frames(1);
    EXPECT_EQ(mixer.voicesOf(source), 2);
    EXPECT_FALSE(audio.isPlaying(source));
}

TEST_F(SilentAudio, DestroyingASourceStopsAllItsVoicesOnly) {
    const SourceId doomed = audio.createSource(), kept = audio.createSource();
    audio.play(doomed, constantClip(1), 1, 1, true);
    audio.playOneShot(doomed, constantClip(1));
    audio.play(kept, constantClip(1), 1, 1, true);
    frames(1);
    audio.destroySource(doomed);
    frames(1);
    EXPECT_EQ(mixer.voicesOf(doomed), 0);
    EXPECT_FALSE(audio.isPlaying(doomed));
    EXPECT_TRUE(mixer.isPlaying(kept));
    audio.play(doomed, constantClip(1));  // a stale id does nothing
    frames(1);
    EXPECT_EQ(mixer.voicesOf(doomed), 0);
    EXPECT_EQ(mixer.activeVoices(), 1);
}

// The caller may drop its clip at once; the engine keeps it until the last voice
// reading it is done.
TEST_F(SilentAudio, KeepsAClipAliveExactlyAsLongAsAVoiceReadsIt) {
    const SourceId source = audio.createSource();
    std::weak_ptr<const Clip> watched;
    {
        const std::shared_ptr<const Clip> clip = constantClip(0.5);  // 30 frames
        watched = clip;
        audio.play(source, clip);
        frames(10);
        audio.playOneShot(source, clip);
    }
    frames(25);
    EXPECT_FALSE(audio.isPlaying(source));
    EXPECT_FALSE(watched.expired()) << "the one-shot still reads it";
    EXPECT_EQ(audio.heldClips(), 1u);
    frames(6);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(audio.heldClips(), 0u);
}

// Far more sounds than the queues hold in one frame: the surplus is dropped with a
// warning, nothing overflows, and every clip is let go again.
TEST_F(SilentAudio, AFloodOfSoundsIsDroppedNotOverflowed) {
    const SourceId source = audio.createSource();
    const std::shared_ptr<const Clip> clip = constantClip(0.03);  // outlasts one frame, not two
    {
        const LogCapture log;
        for (int i = 0; i < 5000; ++i) audio.playOneShot(source, clip);
        EXPECT_TRUE(log.mentions("dropping sounds"));
    }
    frames(1);
    EXPECT_EQ(mixer.activeVoices(), Mixer::kVoices);
    frames(1);
    EXPECT_EQ(mixer.activeVoices(), 0);
    EXPECT_EQ(audio.heldClips(), 0u);
    audio.playOneShot(source, constantClip(1));
    frames(1);
    EXPECT_EQ(mixer.activeVoices(), 1);
}

// Points SDL at an audio driver for one test.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SpeakerAudio, FallsBackToSilentWithAWarningWhenThereIsNoDevice) {
    const AudioDriver driver("no-such-driver");
    const LogCapture log;
    AudioEngine audio(AudioOutput::Speakers);
    EXPECT_TRUE(audio.silent());
    EXPECT_TRUE(log.mentions("playing silently"));
    const SourceId source = audio.createSource();
    audio.play(source, constantClip(0.05));
    audio.update(kFrame);
    EXPECT_EQ(audio.silentMixer()->voicesOf(source), 1);
}

// SDL's dummy driver runs a real audio thread that mixes and throws the sound away.
TEST(SpeakerAudio, TheDeviceThreadMixesAndHandsClipsBack) {
    const AudioDriver driver("dummy");
    AudioEngine audio(AudioOutput::Speakers);
    if (audio.silent()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_EQ(audio.silentMixer(), nullptr);
    const SourceId source = audio.createSource();
    for (int i = 0; i < 20; ++i) audio.playOneShot(source, constantClip(0.01 * i));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (audio.heldClips() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.update(0.005f);
    }
    EXPECT_EQ(audio.heldClips(), 0u);
}

}  // namespace
}  // namespace engine
