// Loading and leaving a scene of N plain objects, read from a real scene file: both must
// grow linearly with N (the fitted complexity is printed after each pair of runs).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/scene_library.h"
#include "engine/core/runtime.h"

namespace {

namespace fs = std::filesystem;

// A content folder with "Plain" (n objects side by side) and an "Empty" scene.
class PlainContent {
public:
    explicit PlainContent(int n)
        : root_(fs::temp_directory_path() /
                ("playhouse-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n))) {
        fs::create_directories(root_ / "scenes");
        std::ofstream plain(root_ / "scenes/Plain.json");
        plain << "{\"objects\": [";
        for (int i = 0; i < n; ++i)
            plain << (i ? "," : "") << "{\"name\": \"o" << i << "\", \"position\": [" << i % 1280
                  << ", " << i / 1280 << "]}";
        plain << "]}";
        std::ofstream(root_ / "scenes/Empty.json") << "{\"objects\": []}";
    }
    ~PlainContent() { fs::remove_all(root_); }
    std::string root() const { return root_.string(); }

private:
    fs::path root_;
};

// Reading, checking and building the scene (the previous one is empty).
void BM_LoadPlainScene(benchmark::State& state) {
    const PlainContent content(static_cast<int>(state.range(0)));
    engine::SceneLibrary library(content.root());
    engine::Runtime runtime;
    runtime.setSceneSource(&library);
    for (auto _ : state) {
        state.PauseTiming();
        library.clearCache();
        runtime.loadNow("Empty");
        runtime.frame(1.0 / 60);
        state.ResumeTiming();
        runtime.loadNow("Plain");
    }
    state.SetComplexityN(state.range(0));
}

// Leaving it for an empty scene: every object destroyed and freed.
void BM_UnloadPlainScene(benchmark::State& state) {
    const PlainContent content(static_cast<int>(state.range(0)));
    engine::SceneLibrary library(content.root());
    engine::Runtime runtime;
    runtime.setSceneSource(&library);
    for (auto _ : state) {
        state.PauseTiming();
        runtime.loadNow("Plain");
        state.ResumeTiming();
        runtime.loadNow("Empty");
        runtime.frame(1.0 / 60);  // frees the objects
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadPlainScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_UnloadPlainScene)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
