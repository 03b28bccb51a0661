#pragma once
// Turns a JSON value into a field's value. References come back as paths for the
// scene parser to resolve against the scene's objects.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_value.h"
#include "engine/core/type_info.h"

namespace engine {

// A parsed field: a plain value, or the reference paths ("" for an explicit null).
struct ParsedField {
    std::optional<FieldValue> value;
    std::vector<std::string> paths;
    std::vector<std::string> operations;  // CallList: one per path
};

// The parsed value, or nullopt with `error` saying what was expected and found.
std::optional<ParsedField> parseField(const FieldInfo& field, const nlohmann::json& value,
                                      std::string& error);

// A number that a float holds (finite, within float range).
bool isFloat(const nlohmann::json& value);
std::optional<Vec3> parseVec3(const nlohmann::json& value);
std::optional<Color> parseColor(const nlohmann::json& value);

}  // namespace engine
