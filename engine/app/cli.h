#pragma once
// The `playhouse` command line: the game in a window (the headless demo without a
// display), headless play scripts and shots, the content check and the benchmarks. The
// usage text in cli.cpp lists the forms.

namespace engine {

// Runs the command line; returns the process exit code. The game registers its script
// types before calling this.
int runPlayhouse(int argc, char** argv);

}  // namespace engine
