// A missing reference (an unbound field, a list shorter than the element a rule uses) ends
// the handler at the step that needs it: the steps before keep their effect, the later
// ones do not run, and the engine notes it in the log.

#include <gtest/gtest.h>

#include "playroom.h"

namespace chartest {
namespace {

class MissingReferences : public PlayroomTest {};

TEST_F(MissingReferences, WithoutItsBodyFieldTheMovementStopsBeforeTheConstraints) {
    load(Room{.unboundBody = true});
    click("Button");
    ASSERT_TRUE(object("objec").activeSelf());
    carry("girl3", screenOf({2, 1, 0}));
    EXPECT_NEAR(at("girl3").position().x, 2, 1e-4);
    EXPECT_EQ(body("girl3").gravityScale(), 0) << "the character's own body, not `rb`";
    EXPECT_EQ(body("girl3").bodyType(), BodyType::Dynamic);
    EXPECT_EQ(at("girl3").siblingIndex(), at("Free").childCount() - 1);
    EXPECT_EQ(body("girl3").constraints(), Constraints::None);
    EXPECT_TRUE(object("objec").activeSelf()) << "the panel was not reached";
    EXPECT_EQ(character("girl3").count, 1);
    ASSERT_FALSE(missingReferences().empty());
    EXPECT_NE(missingReferences().back().find("Character.rb"), std::string::npos)
        << missingReferences().back();
}

TEST_F(MissingReferences, WithAShortChairListTheSweepStopsBeforeTheLift) {
    load(Room{.chairs = 15}.stage("liftch", "lift ch"));
    drop("girl3", kStage);
    ASSERT_EQ(parentOf("girl3"), "lift ch");
    grab("girl3");
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_EQ(slot("liftch").transform().childCount(), 0);
    EXPECT_FALSE(slot("liftch").getComponent<BoxCollider2D>().enabled()) << "not reached";
}

// The rules before the failing one keep their effect; the later ones do not run.
TEST_F(MissingReferences, WithAShortChairListTheContactStopsAtTheMissingChair) {
    load(Room{.chairs = 15}.obstacle("chair16", "item"));
    drop("girl3", kStage);
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_NEAR(at("girl3").position().y, kStage.y / kPixelsPerUnit + 0.1f + kHalfHeight, 0.02f)
        << "it does not pass through the item";
    EXPECT_FALSE(missingReferences().empty());
}

}  // namespace
}  // namespace chartest
