#pragma once
// The values content can bind to a script's fields, after references have been
// resolved to objects. Content parses its files into these; the engine never sees JSON.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_id.h"

namespace engine {

// An operation to run by name on an object's scripts: a button's click, for one.
struct Call {
    ObjectLink target;
    std::string operation;
    friend bool operator==(const Call&, const Call&) = default;
};

using FieldValue =
    std::variant<bool, int, float, std::string, Vec3, Color, ObjectLink, std::vector<ObjectLink>,
                 std::vector<float>, std::vector<std::string>, std::vector<Call>>;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,  // a string from a fixed set, stored as an enum
    Vec3,
    Color,
    Object,         // Ref<GameObject>
    Component,      // Ref<T>
    ObjectList,     // RefList<GameObject>
    ComponentList,  // RefList<T>
    FloatList,
    StringList,
    CallList,  // std::vector<Call>: content writes [{"target": path, "call": "Operation"}]
};

const char* fieldKindName(FieldKind kind);

inline bool isReference(FieldKind k) {
    return k == FieldKind::Object || k == FieldKind::Component || k == FieldKind::ObjectList ||
           k == FieldKind::ComponentList || k == FieldKind::CallList;
}

}  // namespace engine
