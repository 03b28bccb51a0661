#include "app/demo/demo_scripts.h"
#include "bench/workloads/workloads.h"
#include "engine/app/cli.h"
#include "engine/tools/survey.h"
#include "game/register_types.h"
#include "game/survey_hooks.h"

int main(int argc, char** argv) {
    game::registerGameTypes();
    demo::registerDemoTypes();
    workloads::registerWorkloadTypes();
    engine::registerSurveyTool();
    game::registerSurveyHooks();
    return engine::runPlayhouse(argc, argv);
}
