// A cabin on a turning wheel: a free character let go above it rides in it, upright and
// in front of the cabin, until a drag takes it out; a cabin holds one rider.

#include "game/characters/cabin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "playroom.h"

namespace chartest {
namespace {

// Builds a wheel scene from JSON and plays drops and drags on it, checking who holds the
// character, its pose and the state of the cabin's box. loadWheel must run first in each test,
// since the helpers look objects up by name in the loaded scene. The wheel keeps turning while
// time runs, so a later drop aims at onStage(), the cabin's current place, instead of kStage,
// where it started.
class CabinTest : public PlayroomTest {
protected:
    // A wheel at the canvas origin turning at 24 degrees a second, its cabin "stand1"
    // hanging 200 pixels below the hub, on the stage.
    void loadWheel() {
        json wheel = {{"name", "Wheel"}, {"children", json::array()}};
        json turn = {{"type", "RunningBg"}, {"RotationSpeed", 24}};
        for (int s = 1; s <= 5; ++s) {
            const std::string name = "stand" + std::to_string(s);
            json stand = {{"name", name}, {"id", name}};
            if (s == 1) {
                stand["position"] = {kStage.x, kStage.y};
                stand["components"] = {scene::box(160, 20),
                                       {{"type", "Cabin"}, {"seat", {0, 40, 0}}}};
                stand["children"] = {
                    {{"name", "Picture"},
                     {"components",
                      json::array({{{"type", "Image"}, {"width", 160}, {"height", 80}}})}}};
            } else {
                // The other four stands get neither a box nor a Cabin and start at x 1700 to 2000,
                // so only "stand1" can take a rider.
                stand["position"] = {1500 + 100 * s, 0};
            }
            turn[name] = "#" + name;
            wheel["children"].push_back(stand);
        }
        // The array takes a copy of turn, so this has to follow the loop that adds the five stand
        // references.
        wheel["components"] = json::array({turn});
        Room room;
        room.extras.push_back(wheel);
        load(room);
    }
    GameObject& cabin() const { return object("stand1"); }
    // Where the cabin is now, in canvas pixels.
    Vec2 onStage() const {
        const Vec3 p = at("stand1").position();
        return {p.x * kPixelsPerUnit, p.y * kPixelsPerUnit};
    }
};

TEST_F(CabinTest, TakesAFreeCharacterAndKeepsItUprightInFrontAsTheWheelTurns) {
    loadWheel();
    drop("girl3", kStage);

    EXPECT_EQ(parentOf("girl3"), "stand1");
    // The last child is drawn last: with "Picture" at index 0, the rider belongs after it.
    EXPECT_EQ(cabin().transform().child(cabin().transform().childCount() - 1).gameObject().name(),
              "girl3")
        << "drawn after the cabin's own pictures";
    EXPECT_EQ(at("girl3").localPosition(), (Vec3{0, 40, 0}));
    EXPECT_EQ(at("girl3").localScale(), (Vec3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(body("girl3").constraints(), Constraints::FreezeAll);
    EXPECT_FALSE(collider("girl3").enabled());
    EXPECT_FALSE(cabin().getComponent<BoxCollider2D>().enabled()) << "the cabin is closed";

    const Vec3 before = at("girl3").position();
    seconds(3);
    EXPECT_EQ(parentOf("girl3"), "stand1");
    EXPECT_NEAR(at("Wheel").localRotation(), at("stand1").localRotation() * -1, 1e-2);
    // The remainder folds whole turns away, so 359.99 degrees counts as -0.01 and passes.
    EXPECT_NEAR(std::remainder(at("girl3").rotation(), 360.0f), 0, 1e-2) << "upright";
    EXPECT_EQ(at("girl3").localPosition(), (Vec3{0, 40, 0})) << "the body does not hold it back";
    EXPECT_GT(std::abs(at("girl3").position().x - before.x), 0.5f) << "it travels round";
}

TEST_F(CabinTest, HoldsOneRiderAndOpensAgainOnceItIsCarriedOut) {
    loadWheel();
    drop("girl3", kStage);
    drop("Boy1", onStage());
    EXPECT_EQ(parentOf("Boy1"), "Free") << "a taken cabin lets the next one fall past";
    EXPECT_EQ(parentOf("girl3"), "stand1");

    grab("girl3");
    EXPECT_EQ(parentOf("girl3"), "Free");
    // The parent is checked right after the grab, the cabin's box only a frame later, so reopening
    // need not happen within the drag itself.
    frames(1);
    EXPECT_TRUE(cabin().getComponent<BoxCollider2D>().enabled());
    // Let go far from the cabin, "girl3" cannot board again and take the place meant for "Boy1".
    moveTo(screenOfCanvas({-600, -300}));
    release();
    seconds(1);
    drop("Boy1", onStage());
    EXPECT_EQ(parentOf("Boy1"), "stand1");
}

TEST_F(CabinTest, TakesOnlyCharactersTaggedPlayer) {
    loadWheel();
    // The tag is the only difference from the first test's drop, so a refusal can only come from
    // it.
    object("girl3").setTag("Untagged");
    drop("girl3", kStage);
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_TRUE(cabin().getComponent<BoxCollider2D>().enabled());
}

}  // namespace
}  // namespace chartest
