// The slot sweep on the seesaw: a drag movement that empties a side stops the rocking and
// leans the beam to the rider left on the other side, or levels it with no rider left.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "playroom.h"

namespace chartest {
namespace {

constexpr Vec2 kSide1{-300, -200}, kSide2{300, -200};

struct Occupancy {
    const char* name;
    const char* girlsSide;  // where "girl3" rides
    bool boyOnSide2;        // whether "Boy1" rides on side2 too
    const char* dragged;
    bool side1Held, side2Held;  // after the movement
    std::optional<float> beam;  // after the movement; none: the animation goes on rocking it
};

void PrintTo(const Occupancy& c, std::ostream* out) {
    *out << c.name;
}

class SeesawSweep : public PlayroomTest, public ::testing::WithParamInterface<Occupancy> {};

TEST_P(SeesawSweep, TheBeamFollowsWhoIsLeftOnIt) {
    const Occupancy& c = GetParam();
    load(Room{}.stage("side1", "side1", kSide1).stage("side2", "side2", kSide2));
    drop("girl3", c.girlsSide == std::string("side1") ? kSide1 : kSide2);
    if (c.boyOnSide2) drop("Boy1", kSide2);
    ASSERT_EQ(parentOf("girl3"), c.girlsSide);
    if (c.boyOnSide2) {
        ASSERT_EQ(parentOf("Boy1"), "side2");
    }
    const bool bothRidden = c.boyOnSide2;
    EXPECT_EQ(animator("UpAndDown").enabled(), bothRidden) << "rocks while both sides are ridden";

    grab(c.dragged);
    EXPECT_EQ(slot("side1").transform().childCount(), c.side1Held ? 1 : 0);
    EXPECT_EQ(slot("side2").transform().childCount(), c.side2Held ? 1 : 0);
    EXPECT_EQ(collider("side1").enabled(), !c.side1Held);
    EXPECT_EQ(collider("side2").enabled(), !c.side2Held);
    EXPECT_EQ(animator("UpAndDown").enabled(), !c.beam.has_value());
    if (c.beam) {
        EXPECT_NEAR(at("UpAndDown").localRotation(), *c.beam, 1e-4);
        seconds(1);
        EXPECT_NEAR(at("UpAndDown").localRotation(), *c.beam, 1e-4) << "and stays there";
    }
}

const Occupancy kOccupancies[] = {
    {"NoRiderLeftAfterSide1", "side1", false, "girl3", false, false, 0.0f},
    {"NoRiderLeftAfterSide2", "side2", false, "girl3", false, false, 0.0f},
    {"OnlySide1Ridden", "side1", true, "Boy1", true, false, 20.0f},
    {"OnlySide2Ridden", "side1", true, "girl3", false, true, -20.0f},
    {"BothSidesRidden", "side1", true, "baby2", true, true, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, SeesawSweep, ::testing::ValuesIn(kOccupancies),
                         [](const ::testing::TestParamInfo<Occupancy>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace chartest
