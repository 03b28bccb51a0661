#include "engine/content/content_error.h"

namespace engine {

std::string ContentIssue::text() const {
    std::string out = file;
    if (line > 0) out += ", line " + std::to_string(line);
    if (!object.empty()) out += ": " + object;
    if (!component.empty()) {
        out += ": " + component;
        if (!field.empty()) out += "." + field;
    } else if (!field.empty()) {
        out += ": " + field;
    }
    return out + ": " + message;
}

std::string ContentReport::errorText() const {
    std::string out;
    for (const auto& e : errors) {
        if (!out.empty()) out += "\n";
        out += e.text();
    }
    return out;
}

}  // namespace engine
