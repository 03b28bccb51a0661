#pragma once
// A content folder of its own for one test, holding WAVs of a constant level: a voice
// of such a clip adds exactly its level times its volume to the mix.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace audiotest {

namespace fs = std::filesystem;

// 16-bit mono at the mix rate, so loading converts nothing but the sample format.
inline void writeConstantWav(const fs::path& path, double seconds, float level) {
    constexpr std::uint32_t kRate = 48000;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(level * 32768));
    for (std::uint32_t i = 0; i < frames; ++i) put(sample, 2);
}

// Ends that fall between frames of 1/60 s, so no check sits on a boundary.
inline constexpr const char* kShort = "file:sounds/short.wav";  // 0.41 s at 0.125
inline constexpr const char* kLong = "file:sounds/long.wav";    // 0.83 s at 0.25
inline constexpr float kShortLevel = 0.125f;
inline constexpr float kLongLevel = 0.25f;

class SoundFolder {
public:
    SoundFolder() {
        fs::create_directories(root / "sounds");
        writeConstantWav(root / "sounds" / "short.wav", 0.41, kShortLevel);
        writeConstantWav(root / "sounds" / "long.wav", 0.83, kLongLevel);
    }

private:
    testkit::TempDir dir_;

public:
    const fs::path root = dir_.path();
};

}  // namespace audiotest
