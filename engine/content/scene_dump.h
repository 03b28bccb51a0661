#pragma once
// Writes the running scene as JSON: every object with its transform, activity and
// components with their field values, references as paths. For looking at a run.

#include <string>

namespace engine {

class Runtime;

std::string dumpScene(const Runtime& runtime);

}  // namespace engine
