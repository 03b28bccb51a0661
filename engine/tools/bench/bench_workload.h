#pragma once
// `playhouse --bench park|hose [--frames N]`: a workload scene from bench/scenes run
// headless for N frames (one physics step each), printing its summary line.

#include <string>

namespace engine {

int benchWorkload(const std::string& benchRoot, const std::string& workload, int frames);

}  // namespace engine
