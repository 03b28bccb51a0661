// The nesting scan that stands before every JSON parse: it counts only real brackets,
// so strings and comments full of them pass, and it stops at the first level too deep.

#include "engine/core/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Opens depth arrays and then closes them all, so the deepest level equals depth: nested(3) gives
// [[[]]].
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonNestingTest, CountsOnlyTheBracketsOfTheValue) {
    const std::string deepText = "\"" + std::string(500, '[') + "\"";
    struct Case {
        const char* what;
        std::string text;
        bool comments;
        std::string fault;  // empty: accepted
    };
    const Case cases[] = {
        {"at the limit", nested(kMaxJsonDepth), false, ""},
        {"one past it", nested(kMaxJsonDepth + 1), false,
         "nested more than 128 levels deep (line 1, column 129)"},
        {"objects count too", std::string(200, '{'), false,
         "nested more than 128 levels deep (line 1, column 129)"},
        {"the line of the fault", "{\n\"a\":\n" + nested(200), false,
         "nested more than 128 levels deep (line 3, column 128)"},
        {"brackets in a string", "[" + deepText + "]", false, ""},
        {"an escaped quote keeps the string open",
         R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])",
         false, ""},
        {"a line comment", "// " + std::string(200, '[') + "\n[]", true, ""},
        {"a block comment", "/* " + std::string(200, '{') + " */ {}", true, ""},
        {"comments not allowed: a slash is no comment", "/" + std::string(200, '['), false,
         "nested more than 128 levels deep (line 1, column 130)"},
        {"closing brackets never go below the top", std::string(300, ']') + nested(100), false, ""},
    };
    for (const Case& c : cases) {
        const auto fault = jsonNestingFault(c.text, c.comments);
        // An accepted text gives an empty optional, which value_or turns into the empty string
        // that the table uses for no fault.
        EXPECT_EQ(fault.value_or(""), c.fault) << c.what;
    }
}

}  // namespace
}  // namespace engine
