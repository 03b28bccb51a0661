// The car wash nozzle's start-up in the shipped "Scene5": the stains looked up, the hose
// built as thirty jointed copies of its first segment and the hose's sprites collected.
// Each round loads the scene afresh, untimed, and times the start-up alone.

#include <benchmark/benchmark.h>

#include "engine/app/engine_parts.h"
#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "game/activities/hose_nozzle.h"
#include "game/register_types.h"

namespace {

void HoseBuild(benchmark::State& state) {
    engine::registerEngineTypes();
    game::registerGameTypes();
    engine::HostOptions options{.contentRoot = PLAYHOUSE_SOURCE_DIR "/content"};
    options.settings = false;
    engine::GameHost host(options);
    engine::EngineParts parts = engine::installEngineParts(host, engine::Front::Headless);
    for (auto _ : state) {
        state.PauseTiming();
        if (!host.loadScene("Scene5")) {
            state.SkipWithError("Scene5 does not load");
            break;
        }
        auto* gun = host.runtime().findObjectOfType<game::HoseNozzle>();
        if (!gun) {
            state.SkipWithError("Scene5 has no WaterGun");
            break;
        }
        state.ResumeTiming();
        gun->start();
    }
}
BENCHMARK(HoseBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
