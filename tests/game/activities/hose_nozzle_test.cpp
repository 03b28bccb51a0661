#include "game/activities/hose_nozzle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "engine/render/animator.h"
#include "engine/render/drawable.h"

namespace activitytest {
namespace {

// Canvas pixels of the test's car wash (100 to the world unit, like the room's canvas).
constexpr Vec2 kStart{100, 200};   // the start segment, "Seg3"
constexpr float kSpacing = 0.08f;  // world units between segments
constexpr Vec2 kSplash{60, -20};   // where the water lands, from the nozzle
constexpr Vec2 kFar{-400, -300};   // a stain out of reach

json sprite() {
    return {{"type", "SpriteRenderer"}, {"shape", "ellipse"}, {"width", 10}, {"height", 10}};
}

struct Wash {
    bool car = true;
    std::vector<Vec2> stains = {kFar, kFar, kFar, kFar, kFar};  // canvas points
    bool cheer = false;                                         // the car cheers once it is washed
};

// A car wash of its own: a car with five stains, the hose's start segment (its copies
// weightless, so they stay where they were built unless pulled), the nozzle and the
// hose's end piece where a 31st segment would be, under roots named as the nozzle expects;
// asked, the car has its cheer, a payoff with a sound that the car wash's finish calls.
class CarWash : public DragRoom {
protected:
    void build(const Wash& w = {}) {
        json stains = json::array();
        for (std::size_t i = 0; i < w.stains.size(); ++i)
            stains.push_back(thing("stain" + std::to_string(i + 1), w.stains[i],
                                   {{{"type", "Image"}, {"width", 40}, {"height", 40}}}));
        json segment = thing("Seg3", kStart,
                             {sprite(),
                              {{"type", "Rigidbody2D"}, {"mass", 80}, {"gravityScale", 0}},
                              box(8, 4),
                              {{"type", "HingeJoint2D"}, {"connectedBody", nullptr}},
                              {{"type", "DistanceJoint2D"}, {"connectedBody", nullptr}},
                              {{"type", "SegmentDistanceScale"}}});
        segment["tag"] = "T1";
        const Vec2 endAt{kStart.x - 31 * kSpacing * kPixelsPerUnit, kStart.y};
        json end = thing("End", endAt,
                         {{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}},
                          {{"type", "HingeJoint2D"}, {"connectedBody", nullptr}}});
        json nozzle = thing("nozzle", {300, 0},
                            {{{"type", "WaterGun"},
                              {"StartSegment", "#Seg3"},
                              {"EndSegment", "#End"},
                              {"spritesCompressor", json::array()}},
                             {{"type", "Animator"}, {"controller", "nozzle"}},
                             box(60, 40)});
        nozzle["children"] = json::array({thing("splash2", kSplash)});
        json hoseParts = {thing("Seg3 holder", {}), thing("Gun", {})};
        hoseParts[0]["name"] = "Hose";
        hoseParts[0]["children"] = json::array({segment});
        hoseParts[1]["children"] = json::array({nozzle});
        hoseParts.push_back(end);
        json roots = {{{"name", "Main Camera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
                      {{"name", "Water hose"}, {"scale", 0.01}, {"children", hoseParts}}};
        if (w.car) {
            json stainsHolder = {{"name", "Stains"}, {"children", stains}};
            json mask = {{"name", "Mask"}, {"children", json::array({stainsHolder})}};
            json car = json::array({mask});
            if (w.cheer) {
                car.push_back(thing("Cheer", {}, {{{"type", "AudioSource"}, {"clip", "tada"}}}));
                car.push_back(
                    thing("Washed", {},
                          {{{"type", "Payoff"}, {"sound", "#Cheer"}},
                           {{"type", "CarWashFinish"}, {"hose", "#nozzle"}, {"payoff", "."}}}));
            }
            roots.push_back({{"name", "CAR"}, {"scale", 0.01}, {"children", car}});
        }
        content.write("scenes/Wash.json", json{{"objects", roots}});
        ASSERT_TRUE(runtime.loadNow("Wash")) << ::testing::PrintToString(log->texts());
        frames(1);
    }

    game::HoseNozzle& gun() const { return object("nozzle").getComponent<game::HoseNozzle>(); }
    bool cleaning() const { return object("nozzle").getComponent<Animator>().getBool("clean"); }
    bool cheering() const { return object("Cheer").getComponent<AudioSource>().isPlaying(); }
    float opacity(int stain) const {
        return object("stain" + std::to_string(stain)).getComponent<Image>().tint().a;
    }
    // Takes hold of the nozzle where it stands.
    void hold() { press(screenOf(at("nozzle").position())); }
    // Canvas point at which the nozzle's water lands on `canvas`.
    static Vec2 aimedAt(Vec2 canvas) { return canvas - kSplash; }
};

TEST_F(CarWash, BuildsThirtyCopiesOnFromTheStartSegment) {
    build();
    const Rigidbody2D* previous = &body("Seg3");
    for (int n = 4; n <= 33; ++n) {
        SCOPED_TRACE("Seg" + std::to_string(n));
        GameObject& copy = object("Seg" + std::to_string(n));
        EXPECT_EQ(parentOf(copy.name()), "Hose");
        EXPECT_EQ(copy.tag(), "T1");
        const Vec3 p = copy.transform().position();
        EXPECT_NEAR(p.x, kStart.x / kPixelsPerUnit - kSpacing * static_cast<float>(n - 3), 1e-3);
        EXPECT_NEAR(p.y, kStart.y / kPixelsPerUnit, 1e-3);
        EXPECT_FLOAT_EQ(copy.getComponent<Rigidbody2D>().mass(), n < 27 ? 20.0f : float(n));
        const auto& hinge = copy.getComponent<HingeJoint2D>();
        EXPECT_EQ(hinge.connectedBody().find(), previous);
        EXPECT_EQ(copy.getComponent<DistanceJoint2D>().connectedBody().find(), previous);
        EXPECT_NEAR(copy.getComponent<DistanceJoint2D>().distance(), kSpacing, 1e-4);
        const bool bent = n >= 29;
        EXPECT_EQ(hinge.useLimits(), bent);
        if (bent) {
            EXPECT_FLOAT_EQ(hinge.lowerAngle(), -3);
            EXPECT_FLOAT_EQ(hinge.upperAngle(), 3);
        }
        EXPECT_NEAR(copy.transform().localRotation(), bent ? 15.0f * (33 - n) - 75 : 0, 0.01);
        previous = &copy.getComponent<Rigidbody2D>();
    }
    EXPECT_EQ(object("End").getComponent<HingeJoint2D>().connectedBody().find(), previous);
    EXPECT_EQ(runtime.findObject("Seg34", true), nullptr);
    EXPECT_EQ(gun().LeftToBeCleaned, "stain1,stain2,stain3,stain4,stain5,");
    EXPECT_EQ(gun().spritesCompressor.size(), 31);
    for (const auto& hose : gun().spritesCompressor) EXPECT_FALSE(hose->enabled());
    EXPECT_NEAR(at("nozzle").position().length(), 0, 1e-4);  // parked at the origin
    EXPECT_TRUE(missingReferences().empty()) << ::testing::PrintToString(missingReferences());
}

TEST_F(CarWash, WithoutACarTheHoseIsAbsent) {
    build({.car = false});
    EXPECT_FALSE(shown("Gun"));
    EXPECT_EQ(runtime.findObject("Seg4", true), nullptr);
    EXPECT_EQ(gun().LeftToBeCleaned, "");
}

struct Clamp {
    const char* name;
    Vec2 pointer;  // world point the finger goes to, held at the nozzle's centre
    Vec2 held;     // destination while held
    Vec2 let;      // destination once let go there
};

class DestinationClamps : public CarWash, public ::testing::WithParamInterface<Clamp> {};

TEST_P(DestinationClamps, KeepTheNozzleOverTheCar) {
    const Clamp& c = GetParam();
    build();
    hold();
    moveTo(screenOf({c.pointer.x, c.pointer.y, 0}));
    EXPECT_NEAR(gun().destinationPos.x, c.held.x, 0.02);
    EXPECT_NEAR(gun().destinationPos.y, c.held.y, 0.02);
    release();
    EXPECT_NEAR(gun().destinationPos.x, c.let.x, 0.02);
    EXPECT_NEAR(gun().destinationPos.y, c.let.y, 0.02);
}

INSTANTIATE_TEST_SUITE_P(CarWash, DestinationClamps,
                         ::testing::Values(Clamp{"above", {1, 4.5f}, {1, 2.5f}, {1, 1.5f}},
                                           Clamp{"between", {1, 2}, {1, 2}, {1, 1.5f}},
                                           Clamp{"below", {1, -4.5f}, {1, -2}, {1, -3}},
                                           Clamp{"right", {8.5f, 0}, {8, 0}, {8, 0}},
                                           Clamp{"left", {-8, 0}, {-2.5f, 0}, {-2.5f, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The hold runs on every frame while the finger is down: pressed again, the nozzle stays
// under the still finger, and is not pulled back to where it was last let go, kept lower.
TEST_F(CarWash, PressedAgainTheNozzleStaysUnderTheStillFinger) {
    build();
    hold();
    moveTo(screenOf({1, 2.3f, 0}));
    seconds(2);
    ASSERT_GT(at("nozzle").position().y, 2) << "held higher than it is let go";
    release();
    ASSERT_NEAR(gun().destinationPos.y, 1.5f, 0.02f);
    const Vec3 left = at("nozzle").position();
    hold();
    seconds(1);
    EXPECT_NEAR(at("nozzle").position().x, left.x, 0.01f);
    EXPECT_NEAR(at("nozzle").position().y, left.y, 0.01f);
}

struct Step {
    float remaining;  // world units to the destination
    float moved;      // in one frame of 1/60 s
};

class NozzleSteps : public CarWash, public ::testing::WithParamInterface<Step> {};

TEST_P(NozzleSteps, FollowAtEightTenthsOfTheWayWithinFiveAndTwentyUnitsASecond) {
    build();
    game::HoseNozzle& g = gun();
    g.bDrag = true;
    g.destinationPos = {GetParam().remaining, 0, 0};
    frames(1);
    EXPECT_NEAR(at("nozzle").position().x, GetParam().moved, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(CarWash, NozzleSteps,
                         ::testing::Values(Step{0.125f, 0},           // 0.1 a second: still
                                           Step{0.13f, 5 / 60.0f},    // raised to 5
                                           Step{10, 10 * 0.8f / 60},  // as it is
                                           Step{30, 20 / 60.0f},      // cut to 20
                                           Step{-30, -20 / 60.0f}));

TEST_F(CarWash, TestsTwiceASecondWhileHeldAndCleansOneStainEachTimeLowerNumberFirst) {
    const Vec2 water = kSplash;  // the nozzle waits at the origin
    build({.stains = {kFar, water + Vec2{20, 0}, kFar, water - Vec2{0, 30}, kFar}});
    hold();
    seconds(0.45);
    EXPECT_FALSE(gun().cleaned[1]);
    seconds(0.1);
    EXPECT_TRUE(gun().cleaned[1]);
    EXPECT_FALSE(gun().cleaned[3]);
    seconds(0.5);
    EXPECT_TRUE(gun().cleaned[3]);
    EXPECT_EQ(gun().LeftToBeCleaned, "stain1,stain3,stain5,");
    EXPECT_FALSE(gun().cleaned[0] || gun().cleaned[2] || gun().cleaned[4]);
    release();
    EXPECT_FALSE(gun().isInvoking("TestClean"));
    EXPECT_FALSE(cleaning());
}

TEST_F(CarWash, CleaningTheThirdStainFirstKeepsTheOthersInOrder) {
    build({.stains = {kFar, kFar, kSplash, kFar, kFar}});
    hold();
    EXPECT_TRUE(cleaning());
    seconds(0.6);
    EXPECT_EQ(gun().LeftToBeCleaned, "stain1,stain2,stain4,stain5,");
}

TEST_F(CarWash, AStainFadesInElevenStepsOfAFiftiethOfASecondAndStays) {
    build({.stains = {kSplash, kFar, kFar, kFar, kFar}});
    object("stain1").getComponent<Image>().setColor({1, 1, 1, 0.4f});
    hold();
    frames(29);  // the test comes due at the next frame
    EXPECT_FLOAT_EQ(opacity(1), 0.4f);
    frames(1);
    EXPECT_FLOAT_EQ(opacity(1), 1);
    for (int i = 0; i <= 10; ++i) {
        frames(2);
        EXPECT_NEAR(opacity(1), i == 0 ? 1 : 1 - (i - 1) / 10.0f, 1e-5) << "step " << i;
        frames(1);
        EXPECT_NEAR(opacity(1), 1 - i / 10.0f, 1e-5) << "step " << i;
    }
    EXPECT_TRUE(shown("stain1"));
}

// All five under the water: one is washed every half second, and the fifth makes the car
// cheer, once, however long the washing goes on. Dirty again (the rules never make it so),
// the car cheers again when it is clean again.
TEST_F(CarWash, TheFifthStainWashedCheersOnceUntilTheCarIsDirtyAgain) {
    build({.stains = {kSplash, kSplash, kSplash, kSplash, kSplash}, .cheer = true});
    hold();
    seconds(2.4);
    EXPECT_TRUE(gun().cleaned[3]);
    EXPECT_FALSE(gun().cleaned[4]);
    EXPECT_FALSE(cheering());
    seconds(0.2);
    EXPECT_TRUE(cheering());
    seconds(2);  // longer than the cheer
    ASSERT_FALSE(cheering());
    release();
    hold();
    seconds(2);
    EXPECT_FALSE(cheering()) << "a washed car cheers once";
    gun().cleaned[2] = false;
    seconds(0.2);
    EXPECT_FALSE(cheering());
    seconds(0.4);
    EXPECT_TRUE(gun().cleaned[2]);
    EXPECT_TRUE(cheering());
    EXPECT_TRUE(missingReferences().empty()) << ::testing::PrintToString(missingReferences());
}

TEST_F(CarWash, StainsOutOfReachOrCleanedStayAsTheyAre) {
    build({.stains = {kSplash + Vec2{50, 0}, kFar, kFar, kFar, kFar}});  // 0.5 away: not less
    hold();
    seconds(2);
    EXPECT_FALSE(gun().cleaned[0]);
    EXPECT_FLOAT_EQ(opacity(1), 1);
}

TEST_F(CarWash, SwitchingOffHidesTheHoseParksTheNozzleAndHidesItsHolderASecondLater) {
    build();
    gun().Activate();
    for (const auto& hose : gun().spritesCompressor) EXPECT_TRUE(hose->enabled());
    gun().destinationPos = {1, 1, 0};
    at("nozzle").setPosition({1, 1, 0});
    gun().Deactivate();
    frames(1);
    EXPECT_FALSE(gun().bEnableDrag);
    for (const auto& hose : gun().spritesCompressor) EXPECT_FALSE(hose->enabled());
    EXPECT_NEAR(at("nozzle").position().length(), 0, 1e-5);
    EXPECT_TRUE(shown("Gun"));
    seconds(0.95);
    EXPECT_TRUE(shown("Gun"));
    seconds(0.1);
    EXPECT_FALSE(shown("Gun"));
    gun().Deactivate();  // already off: nothing to do
    seconds(1.1);
    EXPECT_FALSE(shown("Gun"));
    gun().Activate();
    EXPECT_TRUE(shown("Gun"));
    EXPECT_TRUE(gun().bEnableDrag);
}

TEST_F(CarWash, ActivateDuringTheSwitchOffSecondKeepsTheHoseOn) {
    build();
    gun().Activate();
    gun().Deactivate();
    seconds(0.5);
    hold();  // the nozzle may not be held while it switches off
    EXPECT_FALSE(gun().bDrag);
    EXPECT_FALSE(gun().isInvoking("TestClean"));
    release();
    EXPECT_FALSE(cleaning());
    gun().Activate();
    seconds(1);
    EXPECT_TRUE(shown("Gun"));
    EXPECT_TRUE(gun().bEnableDrag);
    for (const auto& hose : gun().spritesCompressor) EXPECT_TRUE(hose->enabled());
}

struct Gap {
    float d;
    float scale;
};

class SegmentStretch : public CarWash, public ::testing::WithParamInterface<Gap> {};

TEST_P(SegmentStretch, GrowsFromOneAtATenthToThreeAtThreeTenths) {
    build();
    body("Seg4").setBodyType(BodyType::Kinematic);  // held where the test puts it
    const Vec3 hangsOn = at("Seg3").position();
    at("Seg4").setPosition(hangsOn + Vec3{-GetParam().d, 0, 0});
    frames(1);
    EXPECT_NEAR(at("Seg4").localScale().x, GetParam().scale, 1e-4);
    EXPECT_FLOAT_EQ(at("Seg4").localScale().y, 1);
    EXPECT_FLOAT_EQ(at("Seg3").localScale().x, 1);  // hangs on nothing: keeps its scale
}

INSTANTIATE_TEST_SUITE_P(CarWash, SegmentStretch,
                         ::testing::Values(Gap{0.08f, 1}, Gap{0.1f, 1}, Gap{0.2f, 2},
                                           Gap{0.25f, 2.5f}, Gap{0.3f, 3}, Gap{0.6f, 3}));

}  // namespace
}  // namespace activitytest
