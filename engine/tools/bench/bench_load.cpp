#include "engine/tools/bench/bench_load.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/app/game_host.h"

namespace engine {

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int benchLoad(const std::string& contentRoot, int rounds) {
    using Clock = std::chrono::steady_clock;
    const auto names = SceneLibrary(contentRoot).sceneNames();
    for (const auto& name : names) {
        // A game of its own for each scene, so no other scene's kept objects are counted.
        GameHost host(HostOptions{.contentRoot = contentRoot});
        std::vector<double> cold, warm;
        std::size_t objects = 0;
        for (int i = 0; i < rounds; ++i) {
            // Cold: read, check and build; warm: build from the kept definitions.
            host.scenes().clearCache();
            auto t0 = Clock::now();
            if (!host.loadScene(name)) {
                std::fprintf(stderr, "load %s: failed\n", name.c_str());
                return 1;
            }
            auto t1 = Clock::now();
            host.frame(1.0 / 60);  // frees the previous scene
            auto t2 = Clock::now();
            host.loadScene(name);
            auto t3 = Clock::now();
            host.frame(1.0 / 60);
            cold.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            warm.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
            if (i == 0) objects = host.runtime().registry().liveCount();
        }
        std::printf("load %-14s objects=%zu cold=%.3fms warm=%.3fms\n",
                    ("\"" + name + "\"").c_str(), objects, median(cold), median(warm));
    }
    return 0;
}

}  // namespace engine
