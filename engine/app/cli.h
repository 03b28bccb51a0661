#pragma once
// The `playhouse` command line: the game in a window (the headless demo without a
// display), headless runs, play scripts and shots, and the tools registered beside it
// (tool_command.h). The usage text in cli.cpp lists the forms.

namespace engine {

// Runs the command line; returns the process exit code. The game registers its script
// types, its first scene and the tools it links before calling this.
int runPlayhouse(int argc, char** argv);

}  // namespace engine
