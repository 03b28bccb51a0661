// Shape and hair names as scene files write them.

#include "engine/render/shape.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A spelling and the kind it must parse to.
struct NameCase {
    const char* text;
    ShapeKind kind;
};

class ShapeKindNames : public ::testing::TestWithParam<NameCase> {};

// Case and the separator between words do not matter: "rounded_rect", "roundedRect" and
// "rounded-rect" all give RoundedRect, and "ELLIPSE" gives Ellipse.
TEST_P(ShapeKindNames, ParseLoosely) {
    EXPECT_EQ(parseShapeKind(GetParam().text), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, ShapeKindNames,
    ::testing::Values(NameCase{"rect", ShapeKind::Rect}, NameCase{"Rect", ShapeKind::Rect},
                      NameCase{"rounded_rect", ShapeKind::RoundedRect},
                      NameCase{"roundedRect", ShapeKind::RoundedRect},
                      NameCase{"rounded-rect", ShapeKind::RoundedRect},
                      NameCase{"ELLIPSE", ShapeKind::Ellipse}, NameCase{"star", ShapeKind::Star},
                      NameCase{"heart", ShapeKind::Heart}, NameCase{"figure", ShapeKind::Figure},
                      NameCase{"text", ShapeKind::Text}, NameCase{"texture", ShapeKind::Texture}));

TEST(ShapeKindNames, EveryKindRoundTripsThroughItsName) {
    // Walks the enum by number from 0, so Texture has to stay the last kind; one added after it is
    // covered only once this bound is moved.
    for (int i = 0; i <= static_cast<int>(ShapeKind::Texture); ++i) {
        const auto kind = static_cast<ShapeKind>(i);
        EXPECT_EQ(parseShapeKind(shapeKindName(kind)), kind) << shapeKindName(kind);
    }
    // The same walk for hair, with Bald as the last style.
    for (int i = 0; i <= static_cast<int>(HairStyle::Bald); ++i) {
        const auto style = static_cast<HairStyle>(i);
        EXPECT_EQ(parseHairStyle(hairStyleName(style)), style) << hairStyleName(style);
    }
}

struct BadNameCase {
    const char* text;
    // Chooses the parser: parseHairStyle when true, parseShapeKind when false.
    bool hair;
};

class BadNames : public ::testing::TestWithParam<BadNameCase> {};

// The message names the bad word and every valid one, so a typo in a scene
// file is fixed without opening the code.
TEST_P(BadNames, ErrorListsTheValidNames) {
    const BadNameCase& c = GetParam();
    try {
        if (c.hair) {
            parseHairStyle(c.text);
        } else {
            parseShapeKind(c.text);
        }
        // Reached only when the parser returned instead of throwing. An exception of another type
        // is not caught here and fails the test as well.
        FAIL() << "accepted '" << c.text << "'";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        // The word is looked for with its quotes. For the empty text that means finding '' in the
        // message, whereas a search for an empty string would succeed in any message.
        EXPECT_NE(message.find("'" + std::string(c.text) + "'"), std::string::npos) << message;
        if (c.hair) {
            for (int i = 0; i <= static_cast<int>(HairStyle::Bald); ++i) {
                EXPECT_NE(message.find(hairStyleName(static_cast<HairStyle>(i))), std::string::npos)
                    << message;
            }
        } else {
            for (int i = 0; i <= static_cast<int>(ShapeKind::Texture); ++i) {
                EXPECT_NE(message.find(shapeKindName(static_cast<ShapeKind>(i))), std::string::npos)
                    << message;
            }
        }
    }
}

// "rec" and "rectangle" are shorter and longer than "rect", so neither a prefix nor an extension
// may match. "_" is nothing but a separator and must still be quoted in the message as it was
// written.
INSTANTIATE_TEST_SUITE_P(Typos, BadNames,
                         ::testing::Values(BadNameCase{"circle", false}, BadNameCase{"", false},
                                           BadNameCase{"rectangle", false},
                                           BadNameCase{"rec", false}, BadNameCase{"_", false},
                                           BadNameCase{"spiky", true}));

}  // namespace
}  // namespace engine
