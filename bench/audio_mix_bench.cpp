// Cost of the audio callback: 32 voices mixed into one 10 ms buffer. The "core%" counter
// is the share of one core the mixer takes while the sound plays in real time.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "engine/audio/command_queue.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"

namespace {

using namespace engine;

constexpr int kBufferFrames = kMixRate / 100;  // 10 ms
constexpr int kVoices = 32;

void BM_Mix32VoicesOneBuffer(benchmark::State& state) {
    constexpr std::array<std::string_view, 8> kNames{"tune",   "C4",     "E4",   "G4",
                                                     "cymbal", "whoosh", "drum", "chime"};
    std::vector<ClipResult> clips;
    for (std::string_view name : kNames) clips.push_back(synthesize(name));
    ReleaseQueue released;
    Mixer mixer(released);
    for (int i = 0; i < kVoices; ++i) {  // looping, at odd pitches so every read interpolates
        const Clip* clip = clips[i % clips.size()].clip.get();
        mixer.apply(
            commands::play(static_cast<SourceId>(i + 1), clip, 0.1f, 0.75f + 0.013f * i, true));
    }
    std::vector<float> out(2 * kBufferFrames);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.mix(out.data(), kBufferFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (mixer.activeVoices() != kVoices) state.SkipWithError("voices ended");
    const double perBuffer = spent.count() / static_cast<double>(state.iterations());
    state.counters["core%"] = 100.0 * perBuffer / 0.010;
}
BENCHMARK(BM_Mix32VoicesOneBuffer);

}  // namespace

BENCHMARK_MAIN();
