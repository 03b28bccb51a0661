#include "engine/tools/bench/bench_workload.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/app/game_host.h"
#include "engine/core/type_info.h"
#include "engine/physics/physics_world.h"
#include "engine/tools/bench/heap_count.h"

namespace engine {

namespace {
// Every script of the scene that can sum up its run does so, into the log.
void summarise(Runtime& runtime) {
    runtime.forEachObject([&](GameObject& o) {
        for (const auto& c : o.components())
            if (const OperationInfo* op = c->type().operation("Summary")) op->call(*c);
    });
}
}  // namespace

int benchWorkload(const std::string& benchRoot, const std::string& workload, int frames) {
    HostOptions options{.contentRoot = benchRoot};
    options.settings = false;
    GameHost host(options);
    host.adopt(std::make_shared<PhysicsWorld>());
    const std::string file = host.scenes().sceneFile(workload);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        std::fprintf(stderr, "bench: no workload \"%s\": its scene file %s is not there\n",
                     workload.c_str(), file.c_str());
        return 2;
    }
    if (!host.loadScene(workload)) {
        std::fprintf(stderr, "bench: the workload \"%s\" in %s did not load\n", workload.c_str(),
                     file.c_str());
        return 2;
    }
    // The first frames warm the caches and fill the buffers; after them a frame allocates
    // nothing, which the count below shows.
    const int warmup = frames < 120 ? frames : 120;
    for (int i = 0; i < warmup; ++i) host.frame(1.0 / 60);
    const std::uint64_t before = heapAllocations();
    for (int i = warmup; i < frames; ++i) host.frame(1.0 / 60);
    const std::uint64_t steady = heapAllocations() - before;

    std::uint64_t mark = host.log().written();
    summarise(host.runtime());
    for (const auto& line : host.log().since(mark)) std::printf("%s\n", line.text.c_str());
    std::fprintf(stderr, "bench: %llu heap allocations in %d steady frames\n",
                 static_cast<unsigned long long>(steady), frames - warmup);
    return 0;
}

}  // namespace engine
