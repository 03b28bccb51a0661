#include "engine/app/bench_draw.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/app/heap_count.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/scene_renderer.h"

namespace engine {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSettleFrames = 60;  // the scene's start-up is not what a frame costs

// Takes a copy, since sorting reorders it. An even count gives the upper middle value: 1, 2, 3, 4
// yields 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Frames go on between draws so whatever moves keeps moving; only the draws are timed,
// each until the software renderer has finished it, and their allocations counted.
bool benchScene(const std::string& contentRoot, const std::string& name, int frames) {
    using Clock = std::chrono::steady_clock;
    GameHost host(HostOptions{.contentRoot = contentRoot});
    EngineParts parts = installEngineParts(host, Front::Headless);
    if (!host.loadScene(name)) return false;
    for (int i = 0; i < kSettleFrames; ++i) host.frame(kFrame);
    OffscreenTarget target;
    SceneDrawer drawer(target.renderer());
    parts.renderer->drawOnto(drawer);  // makes the pictures and labels
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    std::uint64_t allocations = 0;
    for (int i = 0; i < frames; ++i) {
        host.frame(kFrame);
        const std::uint64_t before = heapAllocations();
        const auto start = Clock::now();
        parts.renderer->drawOnto(drawer);
        SDL_RenderFlush(target.renderer());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        allocations += heapAllocations() - before;
    }
    std::printf("draw %-14s median=%.3fms pictures=%zu allocations=%llu in %d draws\n",
                ("\"" + name + "\"").c_str(), median(times), drawer.cache().size(),
                static_cast<unsigned long long>(allocations), frames);
    return true;
}

}  // namespace

int benchDraw(const std::string& contentRoot, int frames) {
    for (const std::string& name : SceneLibrary(contentRoot).sceneNames()) {
        if (!benchScene(contentRoot, name, frames)) {
            std::fprintf(stderr, "draw %s: the scene could not be loaded\n", name.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace engine
