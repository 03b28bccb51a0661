#pragma once
// `playhouse --bench NAME [--frames N]`: the benchmarks by name. The engine's own (load,
// draw, park, hose) come with the tool; the executable adds those of the game's content
// (bench/game) before the command line runs.

#include <string>

namespace engine {

struct BenchRequest {
    std::string contentRoot;
    std::string benchRoot;  // the workloads' folder beside the source tree's content
    int frames = 0;         // --frames, else the benchmark's own
};

struct Bench {
    std::string name;  // "carwash"
    int frames = 0;    // frames (or rounds) without --frames
    int (*run)(const BenchRequest&) = nullptr;
};

// A benchmark registered again under the same name replaces the first.
void registerBench(Bench bench);

// Puts `--bench` on the command line with the engine's benchmarks.
void registerBenchTool();

}  // namespace engine
