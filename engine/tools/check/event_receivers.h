#pragma once
// `playhouse --check`'s look at animation events: an event runs the operation it names
// on the scripts of the animator's own object, and does nothing when none has it, so an
// event no script there can receive is a content error.

#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/scene_def.h"

namespace engine {

class AnimationLibrary;

// One error per animator and operation name that no script of its object has; animators
// whose controller (read from `animations`) does not load are left to the controller's own
// check.
std::vector<ContentIssue> unreceivedAnimationEvents(const SceneDef& scene, const std::string& file,
                                                    AnimationLibrary& animations);

}  // namespace engine
