#include "bench/workloads/workloads.h"

#include "engine/app/bench_draw.h"

namespace workloads {

void registerParkTypes();
void registerHoseTypes();

void registerWorkloadTypes() {
    registerParkTypes();
    registerHoseTypes();
    // The dress-up screen covers the whole of floor 2 once its wardrobe is pressed.
    engine::addDrawView({"Scene4", "Dress-up"});
}

}  // namespace workloads
