// The seat rules: a character let go above a slot falls onto it and sits there, frozen;
// the slot closes and its equipment starts. The next drag movement takes it off again:
// the slot reopens and the equipment stops.

#include <gtest/gtest.h>

#include "equipment.h"

namespace chartest {
namespace {

struct SeatRule {
    const char* touched;  // the name of the object the character lands on
    const char* slot;     // the slot that object is, by field
    Vec3 position;        // the character's local position on it, in canvas pixels
    float rotation;       // the rows without a rotation keep the 0 that the drag left
    Equipment equipment;  // once the character sits
};

const SeatRule kSeatRules[] = {
    {"side1", "side1", {0, 0, 0}, 0, {.beam = 20}},
    {"side2", "side2", {0, 0, 0}, 0, {.beam = -20}},
    {"jump", "jumperch", {0, 0, 0}, 0, {.jumperState = "jumper"}},
    {"mikech", "jumperch", {0, 0, 0}, 0, {.sounding = "sound", .jumperState = "mike"}},
    {"swingnch", "swingch", {0, 0, 0}, 0, {.riding = "swing", .sounding = "swingsound"}},
    {"carch", "carch", {0, 0, 0}, 0, {.riding = "car", .sounding = "carsound"}},
    {"hoursech", "horsech", {0, 0, 0}, 0, {.riding = "horse", .sounding = "horsesound"}},
    {"jump1", "jumperch", {0, 0, 0}, 0, {.sounding = "sound", .jumperState = "jumper"}},
    {"chair1", "chair1", {0, 0, 0}, 0, {}},
    {"chair2", "chair2", {0, 0, 0}, 0, {}},
    {"chair3", "chair3", {0, 0, 0}, 0, {}},
    {"chair4", "chair4", {0, 0, 0}, 0, {}},
    {"chair5", "chair5", {0, 0, 0}, 0, {.shown = "item"}},
    {"chair6", "chair6", {0, 0, 0}, 0, {}},
    {"chair7", "chair7", {0, 0, 0}, 0, {}},
    {"stand", "chair7", {0, 0, 0}, 0, {}},
    {"lift ch", "liftch", {0, 43, 0}, 0, {.boarded = true}},
    {"chair8", "chair8", {0, 0, 0}, 0, {}},
    {"chair9", "chair9", {0, 0, 0}, 0, {}},
    {"chair10", "chair10", {0, 0, 0}, 0, {}},
    {"chair11", "chair11", {0, 0, 0}, 0, {}},
    {"chair12", "chair12", {0, 0, 0}, 0, {}},
    {"chair13", "chair13", {0, 0, 0}, 0, {}},
    {"chair14", "chair14", {0, 0, 0}, 0, {}},
    {"chair15", "chair15", {0, 0, 0}, 0, {}},
    {"chair16", "chair16", {0, 0, 0}, 0, {}},
    {"Chair15", "chair15", {0, -60, 0}, 0, {}},
    {"bedch1", "bedch1", {20, -85, 0}, -2, {.shown = "blanket1"}},
    {"bedch2", "bedch2", {22, -72, 0}, -2, {.shown = "blanket2"}},
    {"Bedch1", "bedch1", {-67, -21, 0}, -80, {.shown = "blanket1"}},
    {"Bedch2", "bedch2", {6, -18, 0}, -80, {.shown = "blanket2"}},
};

void PrintTo(const SeatRule& rule, std::ostream* out) {
    *out << '"' << rule.touched << '"';
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SeatRules : public EquipmentTest, public ::testing::WithParamInterface<SeatRule> {};

TEST_P(SeatRules, SeatOnTheSlotThenLeaveItOnTheFirstDragMovement) {
    const SeatRule& rule = GetParam();
    load(Room{}.stage(rule.slot, rule.touched));
    drop("girl3", kStage);

    const GameObject& seat = slot(rule.slot);
    EXPECT_EQ(parentOf("girl3"), rule.touched);
    EXPECT_EQ(seat.transform().childCount(), 1);
    expectNear(at("girl3").localPosition(), rule.position);
    EXPECT_EQ(at("girl3").localScale(), (Vec3{0.6f, 0.6f, 0.6f}));
    EXPECT_NEAR(at("girl3").localRotation(), rule.rotation, 1e-3);
    EXPECT_EQ(body("girl3").constraints(), Constraints::FreezeAll);
    EXPECT_FALSE(collider("girl3").enabled());
    EXPECT_FALSE(seat.getComponent<BoxCollider2D>().enabled()) << "the slot is closed";
    expectEquipment(rule.equipment);
    seconds(1);
    expectNear(at("girl3").localPosition(), rule.position);
    EXPECT_EQ(parentOf("girl3"), rule.touched) << "it stays seated";

    grab("girl3");
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_EQ(seat.transform().childCount(), 0);
    EXPECT_TRUE(seat.getComponent<BoxCollider2D>().enabled()) << "reopened in the same movement";
    EXPECT_EQ(at("girl3").localScale(), (Vec3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(at("girl3").localRotation(), 0) << "a bed's tilt is undone";
    Equipment left;
    if (rule.equipment.shown == "item") left.shown = "item";  // nothing hides the item again
    left.boarded = rule.equipment.boarded;                    // the name outlives the ride
    expectEquipment(left);
}

INSTANTIATE_TEST_SUITE_P(Table, SeatRules, ::testing::ValuesIn(kSeatRules),
                         [](const ::testing::TestParamInfo<SeatRule>& row) {
                             std::string name = row.param.touched;
                             std::erase(name, ' ');
                             return name + "_" + std::to_string(row.index);
                         });

class SeatTest : public EquipmentTest {};

TEST_F(SeatTest, ACharacterNotTaggedPlayerTriggersNoRule) {
    load(Room{}.stage("chair3", "chair3"));
    object("girl3").setTag("Untagged");
    drop("girl3", kStage);
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_TRUE(slot("chair3").getComponent<BoxCollider2D>().enabled());
    EXPECT_NEAR(at("girl3").position().y, -1.9f + kHalfHeight, 0.02f) << "it stands on the chair";
}

TEST_F(SeatTest, ATakenSeatIsClosedToTheNextCharacter) {
    load(Room{}.stage("chair3", "chair3"));
    drop("girl3", kStage);
    drop("Boy1", kStage);
    seconds(1);
    EXPECT_EQ(parentOf("girl3"), "chair3");
    EXPECT_EQ(parentOf("Boy1"), "Free");
    EXPECT_EQ(slot("chair3").transform().childCount(), 1);
    EXPECT_NEAR(at("Boy1").position().y, kFloorTop + kHalfHeight, 0.02f) << "it fell through";
}

// Two fingers let two characters go side by side above the empty lift in one frame: the
// second hears of its contact although the first one's handler switched the lift off.
TEST_F(SeatTest, TwoCharactersReachingTheLiftInOneStepBothBoardAndOneNameIsRecorded) {
    load(Room{}.stage("liftch", "lift ch"));
    carry("girl3", screenOfCanvas(kStage + Vec2{-60, 80}), 0);
    carry("Boy1", screenOfCanvas(kStage + Vec2{60, 80}), 1);
    events.release(0);
    events.release(1);
    frames(1);
    seconds(1);
    EXPECT_EQ(parentOf("girl3"), "lift ch");
    EXPECT_EQ(parentOf("Boy1"), "lift ch");
    EXPECT_EQ(slot("liftch").transform().childCount(), 2);
    EXPECT_FALSE(slot("liftch").getComponent<BoxCollider2D>().enabled());
    const std::string& chosen = play.chosenCharacter;
    EXPECT_TRUE(chosen == "girl3" || chosen == "Boy1") << chosen;
    EXPECT_EQ(gameLines(), std::vector<std::string>{chosen}) << "only the first one writes";

    grab("girl3");
    EXPECT_FALSE(slot("liftch").getComponent<BoxCollider2D>().enabled()) << "one still rides";
}

TEST_F(SeatTest, TheLiftRecordsEachNewRiderAndTheNameOutlivesTheRide) {
    load(Room{}.stage("liftch", "lift ch"));
    drop("girl3", kStage);
    EXPECT_EQ(play.chosenCharacter, "girl3");
    drop("girl3", {-300, -400});  // off the lift and onto the floor
    EXPECT_EQ(play.chosenCharacter, "girl3");
    drop("Boy1", kStage);
    EXPECT_EQ(play.chosenCharacter, "Boy1");
    EXPECT_EQ(gameLines(), (std::vector<std::string>{"girl3", "Boy1"}));
}

}  // namespace
}  // namespace chartest
