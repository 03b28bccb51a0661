#include "engine/tools/bench/bench_draw.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/core/game_object.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/scene_renderer.h"
#include "engine/tools/bench/heap_count.h"

namespace engine {

namespace {

constexpr double kFrame = 1.0 / 60;
// The scene's start-up is not what a frame costs: draws start 6 s in, as the shots do,
// after a floor's loading panel has gone.
constexpr int kSettleFrames = 360;

std::vector<DrawView>& extraViews() {
    // process-wide: registered by the program before any run
    static std::vector<DrawView> views;
    return views;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Frames go on between draws so whatever moves keeps moving; only the draws are timed,
// each until the software renderer has finished it, and their allocations counted.
bool benchScene(const std::string& contentRoot, const DrawView& view, int frames) {
    using Clock = std::chrono::steady_clock;
    GameHost host(HostOptions{.contentRoot = contentRoot});
    EngineParts parts = installEngineParts(host, Front::Headless);
    if (!host.loadScene(view.scene)) return false;
    if (!view.shown.empty()) {
        GameObject* shown = host.runtime().findObject(view.shown, true);
        if (!shown) return false;
        shown->setActive(true);
    }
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
    const std::string name =
        "\"" + view.scene + "\"" + (view.shown.empty() ? "" : " + \"" + view.shown + "\"");
    std::printf("draw %-14s median=%.3fms pictures=%zu allocations=%llu in %d draws\n",
                name.c_str(), median(times), drawer.cache().size(),
                static_cast<unsigned long long>(allocations), frames);
    return true;
}

}  // namespace

void addDrawView(DrawView view) {
    extraViews().push_back(std::move(view));
}

int benchDraw(const std::string& contentRoot, int frames) {
    std::vector<DrawView> views;
    for (const std::string& name : SceneLibrary(contentRoot).sceneNames())
        views.push_back({name, {}});
    views.insert(views.end(), extraViews().begin(), extraViews().end());
    for (const DrawView& view : views) {
        if (!benchScene(contentRoot, view, frames)) {
            std::fprintf(stderr, "draw %s %s: the scene or the object could not be loaded\n",
                         view.scene.c_str(), view.shown.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace engine
