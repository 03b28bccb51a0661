/*
 * Registers the game's types and hooks, the demo, the benchmark workloads and the tools, then
 * passes the command line to the engine, whose return value becomes the exit code. Registration is
 * finished before runPlayhouse is entered, so whatever the arguments name can already be found by
 * then.
 */
#include "app/demo/demo_scripts.h"
#include "bench/game/game_benches.h"
#include "bench/workloads/workloads.h"
#include "engine/app/cli.h"
#include "engine/app/start_scenes.h"
#include "engine/tools/bench/bench_mode.h"
#include "engine/tools/check/check.h"
#include "engine/tools/monkey/monkey.h"
#include "engine/tools/play/play_tool.h"
#include "engine/tools/survey/survey.h"
#include "game/front_hooks.h"
#include "game/register_types.h"
#include "game/survey_hooks.h"

int main(int argc, char** argv) {
    game::registerGameTypes();
    game::registerFrontHooks();
    demo::registerDemoTypes();
    engine::setDemo("Demo", "play/demo.play");
    workloads::registerWorkloadTypes();
    engine::registerPlayTool();
    // The tools in the order the usage text lists them.
    engine::registerMonkeyTool();
    engine::registerCheckTool();
    engine::registerBenchTool();
    gamebench::registerGameBenches();
    engine::registerSurveyTool();
    game::registerSurveyHooks();
    return engine::runPlayhouse(argc, argv);
}
