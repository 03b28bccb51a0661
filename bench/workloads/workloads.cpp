/*
 * Registers the types of both workloads, park first, through one call.
 */
#include "bench/workloads/workloads.h"

namespace workloads {

void registerParkTypes();
void registerHoseTypes();

void registerWorkloadTypes() {
    registerParkTypes();
    registerHoseTypes();
}

}  // namespace workloads
