#pragma once
// Every JSON file the game reads goes through parseJsonText: a file nested too deep is
// refused before any parser or reader recurses into it, every error the JSON library
// throws becomes the file's error, and an error quotes at most a short excerpt of the file.
// A template over the JSON type, so core itself needs no JSON library.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any file of ours needs, shallow enough that every reader recursing into a
// value stays far from the end of the stack.
inline constexpr int kMaxJsonDepth = 128;

// "nested more than 128 levels deep (line L, column C)", or nullopt. One pass over the
// text; strings, and comments when they are allowed, are skipped.
std::optional<std::string> jsonNestingFault(std::string_view text, bool comments);

// A JSON library's exception text without its "[json.exception...] " tag and with each
// quoted excerpt of the file cut to a few dozen characters.
std::string jsonErrorText(std::string_view what);

// A name or path from a file as a message quotes it: whole when short, else its first few
// dozen characters (never splitting a UTF-8 sequence) and "...".
std::string excerpt(std::string_view text);

// The parsed text, or nullopt with `error` saying what is wrong and where.
template <class Json>
std::optional<Json> parseJsonText(std::string_view text, bool comments, std::string& error) {
    if (auto fault = jsonNestingFault(text, comments)) {
        error = *fault;
        return std::nullopt;
    }
    try {
        return Json::parse(text, nullptr, true, comments);
    } catch (const typename Json::exception& e) {
        error = jsonErrorText(e.what());
        return std::nullopt;
    }
}

}  // namespace engine
