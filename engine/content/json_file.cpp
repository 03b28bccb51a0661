/*
 * Reads a file whole before parsing it, and renders values for error messages.
 */
#include "engine/content/json_file.h"

#include "engine/core/json_text.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseJsonText<nlohmann::json>(text.str(), /*comments=*/true, error);
}

std::string describeJson(const nlohmann::json& value) {
    std::string text = value.dump();
    // Cuts to 37 bytes plus three dots, so the result never exceeds 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace engine
