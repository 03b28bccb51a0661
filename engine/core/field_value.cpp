/*
 * Gives each FieldKind a phrase, article included, that fits into a message after a word such as
 * "expected".
 */
#include "engine/core/field_value.h"

namespace engine {

const char* fieldKindName(FieldKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        // Enum values travel as strings, but only names from the field's own table count, hence a
        // phrase different from String's.
        case FieldKind::Enum:
            return "one of the names";
        case FieldKind::Vec3:
            return "a vector [x, y, z]";
        case FieldKind::Color:
            return "a colour";
        case FieldKind::Object:
            return "an object reference";
        case FieldKind::Component:
            return "a component reference";
        case FieldKind::ObjectList:
            return "a list of object references";
        case FieldKind::ComponentList:
            return "a list of component references";
        case FieldKind::FloatList:
            return "a list of numbers";
        case FieldKind::StringList:
            return "a list of strings";
        case FieldKind::CallList:
            return "a list of {\"target\": path, \"call\": operation}";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace engine
