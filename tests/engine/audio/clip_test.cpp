/*
 * Writes small WAV files into a temporary folder and reads them back through loadWav() and
 * ClipLibrary, checking length, loudness, pitch, caching and error texts. The SoundFiles fixture
 * makes the folder before each test and removes it afterwards. writeWav() builds a valid file byte
 * by byte with put(), so the tests need no sound files of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/clip_library.h"
#include "pitch_estimate.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first, as WAV requires, whatever the machine's byte order: 44100 is
// 0xAC44 and goes out as 44 AC. At most 4 bytes make sense, as a larger shift of a 32-bit value is
// undefined.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV of a sine, the same on every channel.
void writeWav(const fs::path& path, int channels, int rate, double seconds, double hz) {
    const int frames = static_cast<int>(seconds * rate);
    // Two bytes per sample: half a second of stereo at 44100 is 22050 * 2 * 2 = 88200 bytes.
    const std::uint32_t dataBytes = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header, 8 for the data header, then the samples.
    put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, channels, 2);
    put(out, rate, 4);
    // Bytes per second, followed by bytes per frame over all channels.
    put(out, rate * channels * 2, 4);
    put(out, channels * 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(6.283185307179586 * hz * i / rate);
        // The value goes through a signed 16-bit type first, so a negative sample keeps its two's
        // complement bits; converting a negative double straight to unsigned is undefined.
        for (int c = 0; c < channels; ++c)
            put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and seed keep the folders of different tests apart. A parameterised test has a
        // slash in its name, so the folder is nested and create_directories() has to make the
        // parents too.
        root = fs::temp_directory_path() /
               (std::string("playhouse-audio-") + test->name() + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(root / "sounds");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

struct WavFormat {
    int channels;
    int rate;
};

class WavConversion : public SoundFiles, public ::testing::WithParamInterface<WavFormat> {};

TEST_P(WavConversion, BecomesMonoAtTheMixRateWithItsPitchKept) {
    const fs::path path = root / "sounds" / "tone.wav";
    writeWav(path, GetParam().channels, GetParam().rate, 0.5, 440);
    const ClipResult result = loadWav(path.string());
    ASSERT_TRUE(result) << result.error;
    const Clip& clip = *result.clip;
    EXPECT_NEAR(clip.seconds(), 0.5, 0.005);
    float loudest = 0;
    for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
    // Both channels carry the same sine, so mono must keep the peak of 0.5; adding them without
    // halving would give 1.
    EXPECT_NEAR(loudest, 0.5f, 0.02f);
    // Catches a clip that was not resampled: 22050 Hz samples played at 48000 would sound at about
    // 958 Hz, not 440.
    EXPECT_NEAR(testing::estimateFrequency(clip.samples, 1000, kMixRate / 10, kMixRate), 440, 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavConversion,
                         ::testing::Values(WavFormat{1, 48000}, WavFormat{2, 44100},
                                           WavFormat{1, 22050}, WavFormat{2, 96000}));

TEST_F(SoundFiles, LoadWavSaysWhichFileFailedAndWhy) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // loadWav() reads it.
    std::ofstream(root / "sounds" / "broken.wav") << "this is not a wave file";
    for (const char* name : {"missing.wav", "broken.wav"}) {
        const std::string path = (root / "sounds" / name).string();
        const ClipResult result = loadWav(path);
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
        // Demands more than 25 characters beyond the path, so a message that only names the file
        // fails.
        EXPECT_GT(result.error.size(), path.size() + 25) << "no reason given: " << result.error;
    }
}

TEST_F(SoundFiles, LibraryMakesEachClipOnceFromSynthOrContentFiles) {
    writeWav(root / "sounds" / "beep.wav", 1, 48000, 0.25, 880);
    ClipLibrary library(root);
    for (const char* name :
         {"pop", "C4", "file:sounds/beep.wav", "file:sounds/../sounds/beep.wav"}) {
        const ClipResult first = library.get(name);
        ASSERT_TRUE(first) << name << ": " << first.error;
        // Compares pointers: the second request must return the very same clip, not an equal one
        // made again.
        EXPECT_EQ(library.get(name).clip, first.clip) << name;
    }
    EXPECT_NEAR(library.get("file:sounds/beep.wav").clip->seconds(), 0.25, 0.005);
}

TEST_F(SoundFiles, LibraryReportsBadNames) {
    writeWav(root / "beep.wav", 1, 48000, 0.1, 880);
    // The library's root is "sounds", one level below beep.wav. The file exists, so its refusal is
    // about where it lies and not about it being missing.
    ClipLibrary library(root / "sounds");
    const std::string absolute = "file:" + (root / "beep.wav").string();
    struct Bad {
        std::string name, says;
    };
    for (const Bad& bad :
         {Bad{"popp", "valid names"}, Bad{"file:sounds/none.wav", "none.wav"},
          Bad{"file:../beep.wav", "inside the content folder"},
          Bad{absolute, "inside the content folder"}, Bad{"file:", "inside the content folder"}}) {
        const ClipResult result = library.get(bad.name);
        EXPECT_FALSE(result) << bad.name;
        EXPECT_NE(result.error.find(bad.says), std::string::npos) << result.error;
        // Asking again must give the same error, so a failed name is not forgotten or turned into
        // a success.
        EXPECT_EQ(library.get(bad.name).error, result.error);
    }
}

}  // namespace
}  // namespace engine
