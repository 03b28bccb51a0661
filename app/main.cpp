#include "app/demo/demo_scripts.h"
#include "engine/app/cli.h"
#include "game/register_types.h"

int main(int argc, char** argv) {
    game::registerGameTypes();
    demo::registerDemoTypes();
    return engine::runPlayhouse(argc, argv);
}
