#pragma once
// `playhouse --check`'s look at the rules scripts declare: a rule that can fire in a scene
// (its object has the rule's name or tag, and the scene holds the other side it meets)
// ends on a missing reference at the first field it uses that the scene leaves empty, so
// such a field is a content error.

#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/scene_def.h"

namespace engine {

// One error per script, rule and empty field.
std::vector<ContentIssue> emptyRuleReferences(const SceneDef& scene, const std::string& file);

}  // namespace engine
