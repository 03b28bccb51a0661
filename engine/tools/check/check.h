#pragma once
// `playhouse --check`: reads and checks every scene and the settings, and in each scene the
// animation events and what the rules its scripts declare need there.

#include <string>

namespace engine {

// Prints each fault and warning; returns the process exit code (0 when no errors).
int checkContent(const std::string& contentRoot);

// Puts the check on the command line (`--check`).
void registerCheckTool();

}  // namespace engine
