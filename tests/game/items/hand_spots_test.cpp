#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_room.h"

namespace itemtest {
namespace {

// A character with the real contact rules and the cast's hand spots and face. Its other
// fields stay unbound: the rule below needs none of them.
json characterWithSpots(Vec2 at) {
    // The face sits above the body here, so that a body can touch it alone.
    return {{"name", "girl3"},
            {"tag", "Player"},
            {"position", {at.x, at.y}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"constraints", "freezeAll"}},
              box(50, 150),
              {{"type", "Character"}}}},
            {"children",
             {{{"name", "left"}, {"position", {-45, 0}}, {"components", {box(30, 30, true)}}},
              {{"name", "face"}, {"position", {0, 100}}, {"components", {box(40, 40, true)}}}}}};
}

TEST_F(ItemRoomTest, AHandSpotOrAFaceNeverActsAsItsCharacter) {
    // A "layer" body that only a spot touches leaves the character where it was; one that
    // touches the character itself takes it in.
    struct Case {
        const char* what;
        Vec2 layerAt;
        bool joins;
    };
    const Vec2 girl{-400, -200};
    for (const Case& c : {Case{"the hand", {girl.x - 60, girl.y}, false},
                          Case{"the face", {girl.x, girl.y + 110}, false},
                          Case{"the character", {girl.x + 20, girl.y}, true}}) {
        SCOPED_TRACE(c.what);
        load({characterWithSpots(girl), target("layer", c.layerAt, false, {20, 20})});
        frames(10);
        EXPECT_EQ(parentOf("girl3"), c.joins ? "layer" : "Free");
        EXPECT_TRUE(missingReferences().empty()) << ::testing::PrintToString(missingReferences());
    }
}

}  // namespace
}  // namespace itemtest
