#pragma once
// The `playhouse` command line:
//   playhouse                                  the game in a window (headless demo without a
//   display) playhouse --headless --play FILE [--shots DIR] [--dump FILE] playhouse --headless
//   [--scene NAME] [--frames N] playhouse --check playhouse --bench load|park|hose [--frames N]

namespace engine {

// Runs the command line; returns the process exit code. The game registers its script
// types before calling this.
int runPlayhouse(int argc, char** argv);

}  // namespace engine
