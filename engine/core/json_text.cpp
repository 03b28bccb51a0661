/*
 * Works on JSON as plain text, without a parser. The nesting check is a single loop with a depth
 * counter, so its own stack use does not grow with the input. The error cleaner strips the tag,
 * shortens the quoted excerpt and then caps the whole message, with both cuts falling between
 * UTF-8 characters.
 */
#include "engine/core/json_text.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::size_t kExcerpt = 40;
constexpr std::size_t kLongestMessage = 240;

// Cuts at most `limit` bytes from the front without splitting a UTF-8 sequence.
std::string_view utf8Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte dropped, so a continuation byte there means the cut falls inside
    // a character. With limit 37 and a three-byte character at bytes 36 to 38, end steps back to
    // 36 and the character is left out whole.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string excerpt(std::string_view text) {
    if (text.size() <= kExcerpt) return std::string(text);
    return std::string(utf8Prefix(text, kExcerpt - 3)) + "...";
}

std::optional<std::string> jsonNestingFault(std::string_view text, bool comments) {
    int depth = 0;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            // A string may not hold a raw line break, so lines stay counted right.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2;
                 i < text.size() && !(text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/');
                 ++i)
                if (text[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            // The scan stopped on the '*'; this moves to the '/', and the outer loop's step passes
            // it.
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep (line " +
                       std::to_string(line) + ", column " + std::to_string(i - lineStart + 1) + ")";
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closer with nothing open is ignored, and whether brackets match in kind is not
            // checked: only depth counts here.
            --depth;
        }
    }
    return std::nullopt;
}

std::string jsonErrorText(std::string_view what) {
    std::string text(what);
    if (text.rfind("[json.exception.", 0) == 0)
        if (const auto close = text.find("] "); close != std::string::npos)
            text.erase(0, close + 2);
    // The library quotes the token it stopped in: after an unclosed string, the rest of
    // the file. The quote ends before "; expected ..." when the message goes on.
    for (std::string_view marker : std::array<std::string_view, 2>{"last read: '", "parsing '"}) {
        const auto at = text.find(marker);
        if (at == std::string::npos) continue;
        const std::size_t start = at + marker.size();
        // Searched from the back, since the quoted file text may hold the same characters.
        std::size_t end = text.rfind("'; expected ");
        if (end == std::string::npos || end < start) end = text.empty() ? 0 : text.size() - 1;
        if (end > start && end - start > kExcerpt)
            text = text.substr(0, start) +
                   excerpt(std::string_view(text).substr(start, end - start)) + text.substr(end);
        break;
    }
    if (text.size() > kLongestMessage)
        text = std::string(utf8Prefix(text, kLongestMessage - 3)) + "...";
    return text;
}

}  // namespace engine
