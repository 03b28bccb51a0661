#pragma once
// Reads a scene file's JSON into definitions, checking everything a build relies on:
// object keys, component types, field names and value shapes, and that every
// reference finds its object (and the component it asks for).
//
//   { "defaults": { "Character": { "Parent": "Canvas/Free" } },
//     "objects": [ { "name": "Canvas", "scale": 0.01, "components": [...],
//                    "children": [ { "prefab": "character", "name": "girl3" } ] } ] }
//
// References are paths from the scene root ("Canvas/Free"), "#id" for an object with
// that "id", "." for the object itself, "./Child" below it and "../Sibling" beside it.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/prefabs.h"
#include "engine/content/scene_def.h"
#include "engine/core/type_info.h"

namespace engine {

struct ParsedScene {
    SceneDef scene;
    ContentReport report;
};

// Field checks look for what a value names (an animation controller) under `contentRoot`.
ParsedScene parseScene(const std::string& name, const std::string& file, const nlohmann::json& root,
                       PrefabExpander& prefabs, const TypeRegistry& types,
                       const std::string& contentRoot = "content");

}  // namespace engine
