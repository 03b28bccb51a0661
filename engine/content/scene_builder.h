#pragma once
// Builds a scene's objects from its definitions and wakes them.

#include "engine/content/scene_def.h"

namespace engine {

class Runtime;
class Scene;

void buildScene(const SceneDef& def, Runtime& runtime, Scene& scene);

}  // namespace engine
