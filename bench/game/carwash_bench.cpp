/*
 * Plays the car wash through simulated touch input and measures two things: how often hose
 * segments are drawn stretched, and how many heap allocations the frames make once warmed up.
 * Setup must go in order: load, wait out the panel, press the water button, and only then look up
 * the nozzle, which one finger holds to the end. A setup step that fails returns 2 before any
 * result is printed.
 */
#include "bench/game/carwash_bench.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/game_host.h"
#include "engine/render/camera.h"
#include "engine/tools/bench/heap_count.h"
#include "engine/ui/event_system.h"

namespace gamebench {

using namespace engine;

namespace {

// The car wash as the shipped content has it.
constexpr const char* kScene = "Scene5";
constexpr const char* kWaterOn = "Water hose/Controls/Water on";
constexpr const char* kNozzle = "Water hose/Gun/nozzle";
constexpr const char* kStart = "Water hose/Hose/Seg3";
constexpr int kFirstCopy = 4, kLastCopy = 33;
constexpr double kPanelTime = 5.5;  // the loading panel takes no input until it has gone
constexpr double kFrame = 1.0 / 60;

// The hose workload's nozzle path, relative to its anchor at (-2, 0).
Vec2 pathAt(int frame) {
    // One lap takes 2*pi seconds, about 377 frames. At frame 0 the point is (-1.3, -0.4); x stays
    // within -2.3 to -1.3 and y within -0.8 to 0.
    const double t = frame / 60.0;
    return {static_cast<float>(-1.8 + 0.5 * std::cos(t)),
            static_cast<float>(-0.4 + 0.4 * std::sin(2 * t))};
}

GameObject* find(GameHost& host, const char* path) {
    GameObject* found = host.runtime().findObject(path);
    if (!found) std::fprintf(stderr, "bench carwash: no \"%s\" in %s\n", path, kScene);
    return found;
}

}  // namespace

int carWashBench(const BenchRequest& request) {
    const int frames = request.frames;
    HostOptions options{.contentRoot = request.contentRoot};
    options.settings = false;
    GameHost host(options);
    EngineParts parts = installEngineParts(host, Front::Headless);
    if (!host.loadScene(kScene)) return 2;
    // 5.5 seconds at 60 frames each is 330 frames.
    for (int i = 0; i < static_cast<int>(kPanelTime * 60); ++i) host.frame(kFrame);

    GameObject* on = find(host, kWaterOn);
    GameObject* start = find(host, kStart);
    if (!on || !start) return 2;
    // Ids are kept instead of pointers, so the drive loop looks each copy up again and skips one
    // that is gone.
    std::vector<ObjectId> copies;
    for (int n = kFirstCopy; n <= kLastCopy; ++n)
        if (GameObject* copy = find(host, ("Water hose/Hose/Seg" + std::to_string(n)).c_str()))
            copies.push_back(copy->id());
    // Seg4 to Seg33 make 30 copies; a shorter hose would give a count that can't be compared.
    if (copies.size() != kLastCopy - kFirstCopy + 1) return 2;
    EventSystem& events = *parts.events;
    const std::optional<Vec2> button = events.screenPoint(*on);
    if (!button) return 2;
    events.press(0, *button);
    // Press and release each get a frame of their own, so the button sees a full click.
    host.frame(kFrame);
    events.release(0);
    host.frame(kFrame);
    // The nozzle shows only once the water is on.
    GameObject* nozzle = find(host, kNozzle);
    if (!nozzle) return 2;

    const Vec3 origin = start->transform().position();
    const View view = View::main(host.runtime());
    events.press(0, view.worldToScreen(nozzle->transform().position()));
    long stretched = 0;
    // Moves the finger first, then runs the frame, then counts the copies whose x scale exceeds 1.
    // Warm-up frames add to the count too.
    const auto drive = [&](int frame) {
        const Vec2 p = pathAt(frame);
        events.move(0, view.worldToScreen({origin.x + p.x, origin.y + p.y, 0}));
        host.frame(kFrame);
        for (ObjectId id : copies)
            if (const GameObject* copy = host.runtime().registry().find(id))
                if (copy->transform().localScale().x > 1) ++stretched;
    };
    // The first frames fill the caches and buffers; after them a frame allocates nothing.
    const int warmup = frames < 120 ? frames : 120;
    for (int i = 0; i < warmup; ++i) drive(i);
    // With 120 frames or fewer the second loop never runs and the difference covers no frames.
    const std::uint64_t before = heapAllocations();
    for (int i = warmup; i < frames; ++i) drive(i);
    const std::uint64_t steady = heapAllocations() - before;
    events.release(0);

    std::printf("carwash frames=%d stretched=%ld\n", frames, stretched);
    std::fprintf(stderr, "bench: %llu heap allocations in %d steady frames\n",
                 static_cast<unsigned long long>(steady), frames - warmup);
    return 0;
}

}  // namespace gamebench
