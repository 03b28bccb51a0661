#pragma once
// `playhouse --bench carwash [--frames N]`: the shipped car wash ("Scene5") run headless
// with every engine part: the water is turned on with its button, then a finger holds the
// nozzle and moves along the hose workload's path, taken from the hose's first segment,
// for N frames. Prints `carwash frames=N stretched=T` (segment-frames drawn stretched) and
// the heap allocations of the steady frames.

#include "engine/tools/bench/bench_mode.h"

namespace gamebench {

int carWashBench(const engine::BenchRequest& request);

}  // namespace gamebench
