#pragma once
// `playhouse --check`'s look at the rules scripts declare: a rule that can fire in a scene
// (its object has the rule's name or tag, and the scene holds the other side it meets)
// ends on a missing reference at the first field it uses that the scene leaves empty, and
// plays nothing for an animator state its animator's controller lacks, so both are
// content errors.

#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/scene_def.h"

namespace engine {

class AnimationLibrary;

// One error per script and empty field, naming the first rule that uses it.
std::vector<ContentIssue> emptyRuleReferences(const SceneDef& scene, const std::string& file);

// One error per script and animator state that a rule which can fire plays on an object
// whose controller does not have it (or that has no animator); the animators' controllers
// are read from `animations`. Controllers that do not load are left to their own check.
std::vector<ContentIssue> missingRuleStates(const SceneDef& scene, const std::string& file,
                                            AnimationLibrary& animations);

}  // namespace engine
