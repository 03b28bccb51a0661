#pragma once
// A scene as plain definitions: what the parser produces and the builder consumes,
// so reading and building are tested apart. Objects are flattened in file order
// (each object before its children); references point at object indices.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/field_value.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace engine {

struct RefDef {
    int object = -1;     // index into SceneDef::objects; -1 is unbound
    int component = -1;  // -1: the object; else the nth component of the field's type
};

struct CallDef {
    RefDef target;
    std::string operation;
};

using DefValue = std::variant<FieldValue, RefDef, std::vector<RefDef>, std::vector<CallDef>>;

struct FieldDef {
    const FieldInfo* field = nullptr;
    DefValue value;
};

struct ComponentDef {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldDef> fields;
};

struct ObjectDef {
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    int parent = -1;
    std::vector<int> children;
    std::vector<ComponentDef> components;
};

struct SceneDef {
    std::string name;
    std::vector<ObjectDef> objects;
};

// The object's path from the scene root, "Canvas/Chairs/chair1", for messages.
inline std::string pathOf(const SceneDef& scene, int index) {
    std::string path = scene.objects[static_cast<std::size_t>(index)].name;
    for (int p = scene.objects[static_cast<std::size_t>(index)].parent; p >= 0;
         p = scene.objects[static_cast<std::size_t>(p)].parent)
        path = scene.objects[static_cast<std::size_t>(p)].name + "/" + path;
    return path;
}

}  // namespace engine
