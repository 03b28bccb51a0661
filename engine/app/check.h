#pragma once
// `playhouse --check`: reads and checks every scene and the settings.

#include <string>

namespace engine {

// Prints each fault and warning; returns the process exit code (0 when no errors).
int checkContent(const std::string& contentRoot);

}  // namespace engine
