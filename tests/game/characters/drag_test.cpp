// Dragging a character through the event system: every movement puts it under the finger
// inside the play area, free, weightless and on top; letting go gives it its weight back.

#include <gtest/gtest.h>

#include "playroom.h"

namespace chartest {
namespace {

// The camera stands 10 units behind the scene: depth 100 is z = 90.
constexpr float kPointerZ = 90;

struct PointerCase {
    const char* name;
    Vec2 screen;  // where the pointer goes, in logical pixels; the screen is 1280 x 720
    Vec2 world;   // where the character ends up
};

void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.name;
}

class DragMovement : public PlayroomTest, public ::testing::WithParamInterface<PointerCase> {};

// "baby2" starts as the scene placed it: on a shelf, kinematic, turned, larger, nothing frozen.
TEST_P(DragMovement, PutsThePlacedCharacterUnderTheFingerInsideTheRange) {
    const PointerCase& c = GetParam();
    load();
    ASSERT_EQ(body("baby2").bodyType(), BodyType::Kinematic);
    grab("baby2");
    moveTo(c.screen);

    const Transform& baby = at("baby2");
    EXPECT_NEAR(baby.position().x, c.world.x, 1e-4);
    EXPECT_NEAR(baby.position().y, c.world.y, 1e-4);
    EXPECT_NEAR(baby.position().z, kPointerZ, 1e-3);
    EXPECT_FALSE(collider("baby2").enabled());
    EXPECT_EQ(body("baby2").gravityScale(), 0);
    EXPECT_EQ(parentOf("baby2"), "Free");
    EXPECT_EQ(baby.localScale(), (Vec3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(baby.localRotation(), 0);
    EXPECT_EQ(body("baby2").bodyType(), BodyType::Dynamic);
    EXPECT_EQ(baby.siblingIndex(), at("Free").childCount() - 1) << "drawn over the others";
    EXPECT_EQ(body("baby2").constraints(), Constraints::FreezeRotation);
}

// With the stand-in camera a world unit is 72 pixels and the origin is at 640, 360.
const PointerCase kPointers[] = {
    {"Inside", {700, 300}, {60 / 72.0f, 60 / 72.0f}},
    {"LeftOfTheRange", {-100, 300}, {-9, 60 / 72.0f}},
    {"RightOfTheRange", {1400, 300}, {9, 60 / 72.0f}},
    {"AboveTheRange", {700, -50}, {60 / 72.0f, 3.5f}},
    {"BelowTheRange", {700, 700}, {60 / 72.0f, -3.4f}},
    {"BeyondTwoBorders", {-300, 900}, {-9, -3.4f}},
    {"JustInsideTheTop", {700, 360 - 3.49f * 72}, {60 / 72.0f, 3.49f}},
};

INSTANTIATE_TEST_SUITE_P(Pointers, DragMovement, ::testing::ValuesIn(kPointers),
                         [](const ::testing::TestParamInfo<PointerCase>& row) {
                             return std::string(row.param.name);
                         });

class DragTest : public PlayroomTest {};

// Two fingers: "Boy1", carried last, is on top until "girl3" is let go.
TEST_F(DragTest, LettingGoGivesTheCharacterItsWeightAndItFalls) {
    load();
    carry("girl3", screenOf({2, 1, 0}), 0);
    carry("Boy1", screenOf({-2, 1, 0}), 1);
    ASSERT_EQ(at("Boy1").siblingIndex(), at("Free").childCount() - 1);
    release(0);
    EXPECT_TRUE(collider("girl3").enabled());
    EXPECT_EQ(body("girl3").gravityScale(), 1);
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_EQ(at("girl3").siblingIndex(), at("Free").childCount() - 1) << "drawn on top";
    EXPECT_EQ(body("girl3").bodyType(), BodyType::Dynamic);
    EXPECT_EQ(body("girl3").constraints(), Constraints::FreezeRotation);
    seconds(2);
    EXPECT_NEAR(at("girl3").position().x, 2, 1e-3) << "it falls straight down";
    EXPECT_NEAR(at("girl3").position().y, kFloorTop + kHalfHeight, 0.02f);
    EXPECT_EQ(at("girl3").localRotation(), 0);
    EXPECT_NEAR(at("Boy1").position().y, 1, 1e-4) << "still held";
}

// Caught in mid-fall, a character held still stays under the finger: the speed of the
// fall is gone, so it neither sinks through the floor nor is lost below it when let go.
TEST_F(DragTest, ACharacterCaughtWhileFallingStaysUnderTheFinger) {
    load();
    carry("girl3", screenOf({2, 3, 0}));
    release();
    seconds(0.5);
    ASSERT_LT(body("girl3").velocity().y, -3) << "falling";
    grab("girl3");
    const Vec3 held = at("girl3").position();
    seconds(2);
    EXPECT_NEAR(at("girl3").position().y, held.y, 1e-4);
    EXPECT_EQ(body("girl3").velocity(), (Vec2{}));
    release();
    seconds(2);
    EXPECT_NEAR(at("girl3").position().y, kFloorTop + kHalfHeight, 0.02f) << "on the floor";
}

TEST_F(DragTest, ADisabledCharacterCannotBeDraggedUntilEnabledAgain) {
    load();
    const Vec3 before = at("girl3").position();
    character("girl3").setEnabled(false);
    carry("girl3", screenOf({2, 1, 0}));
    release();
    EXPECT_NEAR(at("girl3").position().x, before.x, 1e-3) << "it stays on the floor";
    EXPECT_NEAR(at("girl3").position().y, before.y, 0.01f);
    EXPECT_TRUE(collider("girl3").enabled());
    EXPECT_EQ(body("girl3").gravityScale(), 1);

    character("girl3").setEnabled(true);
    carry("girl3", screenOf({2, 1, 0}));
    EXPECT_NEAR(at("girl3").position().x, 2, 1e-4);
    EXPECT_NEAR(at("girl3").position().y, 1, 1e-4);
}

}  // namespace
}  // namespace chartest
