/*
 * Reads content files as JSON and supplies the details that messages about them need. readJsonFile
 * takes in the whole file, turns away binary data and then parses with comments allowed.
 * lineOfValue reads the file afresh and lets Walker follow the pointer through the raw text, one
 * step for each key or index, counting line breaks up to where it ends.
 */
#include "engine/content/json_file.h"

#include "engine/core/json_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// No JSON text holds a control character but tab and line breaks, not even in a string: one
// is a file of another kind, refused in one line instead of by the parser's first guess.
std::optional<std::string> binaryFault(std::string_view text) {
    // lineStart is the index of the line's first byte, so i - lineStart + 1 is a column in bytes,
    // counted from 1.
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, or the bytes of UTF-8 letters could be negative and pass for control
        // characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c < 0x20 && c != '\t' && c != '\r') {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", c);
            return "not a text file (byte " + std::string(code) + " at line " +
                   std::to_string(line) + ", column " + std::to_string(i - lineStart + 1) + ")";
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    if (auto fault = binaryFault(content)) {
        error = *fault;
        return std::nullopt;
    }
    return parseJsonText<nlohmann::json>(content, /*comments=*/true, error);
}

namespace {

// Just enough of a JSON reader to walk to a value of a file that has parsed before.
class Walker {
public:
    explicit Walker(std::string_view text) : t_(text) {}

    // Moves from just before a value to just before its member at step: a string is a key of an
    // object, an unsigned number an index of an array. After false the position means nothing, and
    // the walk has to end.
    bool enter(const nlohmann::json& step) {
        space();
        if (step.is_string()) {
            if (!take('{')) return false;
            const std::string key = step.get<std::string>();
            for (;;) {
                space();
                std::string name;
                if (!string(&name)) return false;
                space();
                if (!take(':')) return false;
                // The colon has been taken, so the position is right before the value.
                if (name == key) return true;
                skipValue();
                space();
                if (!take(',')) return false;
            }
        }
        if (!step.is_number_unsigned() || !take('[')) return false;
        // Index 2 skips two values and their commas; a missing comma means the list is too short.
        for (auto n = step.get<std::size_t>(); n > 0; --n) {
            skipValue();
            space();
            if (!take(',')) return false;
        }
        return true;
    }
    int line() {
        // Skips to the value first, so one written on the line below its key gets its own line.
        space();
        return 1 +
               static_cast<int>(std::count(t_.begin(), t_.begin() + static_cast<long>(i_), '\n'));
    }

private:
    bool take(char c) {
        if (i_ >= t_.size() || t_[i_] != c) return false;
        ++i_;
        return true;
    }
    void space() {
        while (i_ < t_.size()) {
            if (std::isspace(static_cast<unsigned char>(t_[i_]))) {
                ++i_;
            } else if (t_.substr(i_, 2) == "//") {
                const auto end = t_.find('\n', i_);
                // Stops on the line break itself, which the next turn skips as white space; an
                // unclosed block comment runs to the end of the text.
                i_ = end == std::string_view::npos ? t_.size() : end;
            } else if (t_.substr(i_, 2) == "/*") {
                const auto end = t_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? t_.size() : end + 2;
            } else {
                break;
            }
        }
    }
    // A string, its escapes kept as written but for \" and \\ (keys of ours need no more).
    bool string(std::string* out) {
        if (!take('"')) return false;
        while (i_ < t_.size() && t_[i_] != '"') {
            // Steps over the backslash and takes the next character at once, so an escaped quote
            // does not end the string.
            if (t_[i_] == '\\' && i_ + 1 < t_.size()) ++i_;
            if (out) out->push_back(t_[i_]);
            ++i_;
        }
        return take('"');
    }
    // Stops after a string, object or array, but before the comma or bracket that follows a number
    // or a word such as true.
    void skipValue() {
        space();
        if (i_ < t_.size() && t_[i_] == '"') {
            string(nullptr);
            return;
        }
        int depth = 0;
        while (i_ < t_.size()) {
            const char c = t_[i_];
            // Strings are passed whole, so brackets and commas inside them do not count.
            if (c == '"') {
                string(nullptr);
                continue;
            }
            if (c == '/' && (t_.substr(i_, 2) == "//" || t_.substr(i_, 2) == "/*")) {
                space();
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // This bracket closes the container around the value and is left for the caller.
                if (depth == 0) return;
                if (--depth == 0) {
                    ++i_;
                    return;
                }
            } else if (c == ',' && depth == 0) {
                return;
            }
            ++i_;
        }
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace

int lineOfValue(const std::string& path, const nlohmann::json& pointer) {
    std::ifstream in(path, std::ios::binary);
    if (!in || !pointer.is_array()) return 0;
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    Walker walker(content);
    for (const auto& step : pointer)
        if (!walker.enter(step)) return 0;
    return walker.line();
}

std::string describeJson(const nlohmann::json& value) {
    std::string text = value.dump();
    // 40 bytes stay as they are; 41 become 37 and three dots, 40 again.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace engine
