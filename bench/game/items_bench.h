#pragma once
// `playhouse --bench items [--frames N]`: the held-items workload of bench/scenes/items.json
// run headless with every engine part. Round after round a finger picks one of the 36
// things, carries it for twelve frames and lets go over a character's hand spot, over the
// jar (a bottle, every other round) or over the counter; a taken hand lets it fall to the
// floor, and a later round picks it up from wherever it lies. Prints
// `items frames=N drags=D held=H used=U` (things in a hand and bottles poured, counted half
// a second after each release) and the heap allocations of the steady frames, those after
// two rounds of every thing.

#include "engine/tools/bench/bench_mode.h"

namespace gamebench {

int itemsBench(const engine::BenchRequest& request);

}  // namespace gamebench
