/*
 * Registers the game, demo and workload types before handing the command line to the engine.
 */
#include "app/demo/demo_scripts.h"
#include "bench/workloads/workloads.h"
#include "engine/app/cli.h"
#include "game/register_types.h"

int main(int argc, char** argv) {
    game::registerGameTypes();
    demo::registerDemoTypes();
    workloads::registerWorkloadTypes();
    return engine::runPlayhouse(argc, argv);
}
