#include "engine/content/json_file.h"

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
    try {
        return nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, ..."
        std::string what = e.what();
        const auto at = what.find("] ");
        error = at == std::string::npos ? what : what.substr(at + 2);
        return std::nullopt;
    }
}

std::string describeJson(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace engine
