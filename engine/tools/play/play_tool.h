#pragma once
// Play scripts for the headless driver (`playhouse --headless --play FILE`): read with the
// play language, run with the play runner.

namespace engine {

void registerPlayTool();

}  // namespace engine
