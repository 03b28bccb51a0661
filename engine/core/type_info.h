#pragma once
// What a component type says about itself, once: its name as content spells it, its
// fields for binding, and its operations and routines callable by name. The scene
// loader, timed calls, routines, messages and button bindings all go through this.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_value.h"

namespace engine {

class Routine;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    const TypeInfo& (*target)() = nullptr;  // Component / ComponentList: the type referred to
    std::vector<std::string> enumNames;     // Enum: the names, in enum order
    std::function<void(Component&, const FieldValue&)> set;
    std::function<FieldValue(const Component&)> get;
    // A content check beyond the value's shape (a clip or animation that must exist in
    // the content folder it is given): returns what is wrong, or an empty string.
    std::function<std::string(const FieldValue&, const std::string& contentRoot)> check;
    // Int, Float, FloatList and Vec3 (each of x, y, z): the values content may give, so a
    // count, size or duration from a file never asks for more than the game can hold.
    struct Range {
        double min, max;
    };
    std::optional<Range> range;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&)> call;
};

struct RoutineInfo {
    std::string name;
    bool takesObject = false;  // started with an object as its argument
    std::function<Routine(Component&, ObjectLink)> start;
};

// A rule of a script (a contact rule, a drag step, a button's row) and what it uses, so that
// a content check can name what a scene leaves out where the rule can fire. A rule can fire
// on an object of that name or tag, in a scene holding another object of the named other
// side; with `call`, the other side (the script's own object too) is one that calls that
// operation on the script's object, as a button's press does. An empty condition holds
// everywhere. A field is its name, or "name[i]" for element i of a list; `states` are
// animator states played on the object that `animatorField` is bound to.
struct RuleInfo {
    std::string name;  // as a message names it
    std::string ownName, ownTag;
    std::string otherName, otherTag;
    std::string call;
    std::vector<std::string> fields;
    std::string animatorField;
    std::vector<std::string> states;
};

struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<RoutineInfo> routines;
    std::vector<RuleInfo> rules;
    std::function<std::shared_ptr<Component>()> create;
    std::function<std::shared_ptr<Component>(const Component&)> clone;
    // Whether a Component of type `other` is one of these (for references to a base type).
    std::function<bool(const Component&)> matches;
    // A script type that has a frame handler of its own: only those are called each frame.
    bool hasFrame = false;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
    const RoutineInfo* routine(std::string_view n) const;
};

// Every type content may name, by name. Engine folders and the game register theirs at
// start-up; the registry lives for the process.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    // Throws std::logic_error for a second type under a name already taken.
    void add(const TypeInfo& type);
    const TypeInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;  // sorted, for error messages

private:
    std::vector<const TypeInfo*> types_;
};

}  // namespace engine
