#pragma once
// Reads a content file as JSON with comments allowed.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The parsed file, or nullopt with `error` saying where it broke.
std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error);

// The line of the value at `pointer` (keys and indices from the root) in a JSON file
// with comments, or 0 when the file or the value is not there. For messages only.
int lineOfValue(const std::string& path, const nlohmann::json& pointer);

// A short rendering of a JSON value for "found ..." in messages.
std::string describeJson(const nlohmann::json& value);

}  // namespace engine
