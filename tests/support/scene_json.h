#pragma once
// Pieces of scene files, as JSON: objects at canvas positions and their components.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace testkit {

using namespace engine;

// A box collider of that size; a sensor takes contacts without pushing back.
inline nlohmann::json box(float w, float h, bool sensor = false) {
    nlohmann::json b = {{"type", "BoxCollider2D"}, {"size", {w, h}}};
    if (sensor) b["sensor"] = true;
    return b;
}

// A named object at a canvas position with the given components, found by its name as id.
inline nlohmann::json thing(const std::string& name, Vec2 at,
                            nlohmann::json components = nlohmann::json::array()) {
    // `{box(60, 40)}` means one component, but clang takes the braces around a single json
    // as a copy of it, where GCC makes a list: a lone component becomes a list either way.
    if (components.is_object()) components = nlohmann::json::array({components});
    return {{"name", name}, {"id", name}, {"position", {at.x, at.y}}, {"components", components}};
}

}  // namespace testkit
