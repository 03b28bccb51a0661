#include "bench/game/game_benches.h"

#include "bench/game/carwash_bench.h"
#include "bench/game/items_bench.h"
#include "engine/tools/bench/bench_draw.h"

namespace gamebench {

void registerGameBenches() {
    engine::registerBench({"carwash", 6000, carWashBench});
    engine::registerBench({"items", 6000, itemsBench});
    // The dress-up screen covers the whole of floor 2 once its wardrobe is pressed.
    engine::addDrawView({"Scene4", "Dress-up"});
}

}  // namespace gamebench
