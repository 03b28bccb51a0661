#pragma once
// Objects by path in a runtime's scenes, shown or hidden, and the name of what holds one.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace testkit {

using namespace engine;

// The object at the path; a test that names one that is not there fails saying which.
inline GameObject& requireObject(const Runtime& runtime, std::string_view path) {
    GameObject* found = runtime.findObject(path, true);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

// The name of the object's parent, "" at the root.
inline std::string parentName(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().name() : "";
}

}  // namespace testkit
