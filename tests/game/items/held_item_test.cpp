#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_room.h"

namespace itemtest {
namespace {

constexpr float kNear = 0.5f;  // canvas pixels

TEST_F(ItemRoomTest, ACarriedItemFollowsTheFingerAboveEverythingAndFallsWhenLetGo) {
    load({item("toy", {-400, 0}), item("other", {-200, 0})});
    seconds(1);  // both lie on the floor
    carry("toy", {-300, 200});
    EXPECT_EQ(parentOf("toy"), "Dragged");
    EXPECT_FALSE(collider("toy").enabled());
    EXPECT_EQ(body("toy").gravityScale(), 0);
    EXPECT_EQ(body("toy").constraints(), Constraints::FreezeRotation);
    EXPECT_NEAR(canvasOf("toy").x, -300, 1);
    EXPECT_NEAR(canvasOf("toy").y, 200, 1);

    release();
    EXPECT_EQ(parentOf("toy"), "Free");
    EXPECT_TRUE(collider("toy").enabled());
    EXPECT_EQ(body("toy").gravityScale(), 1);
    EXPECT_EQ(body("toy").bodyType(), BodyType::Dynamic);
    seconds(1.5);
    EXPECT_NEAR(canvasOf("toy").y, kFloorTop + 20, kResting) << "lies on the floor";
}

TEST_F(ItemRoomTest, AHandTakesAnItemCarriesItAlongAndOpensWhenItIsDraggedOut) {
    load({item("toy", {-400, 0})});
    seconds(1);
    carry("toy", kLeftHand + Vec2{0, 60});
    source("take").stop();  // it played when the drag began
    release();
    seconds(0.5);
    EXPECT_EQ(parentOf("toy"), "handcol1");
    EXPECT_EQ(at("toy").localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(body("toy").bodyType(), BodyType::Kinematic);
    EXPECT_EQ(body("toy").constraints(), Constraints::FreezeAll);
    EXPECT_FALSE(collider("handcol1").enabled()) << "a hand with one thing is taken";
    EXPECT_TRUE(collider("handcol2").enabled());
    EXPECT_TRUE(source("take").isPlaying());

    at("kid").setPosition({-2, 1, 0});  // the character goes somewhere else
    frames(2);
    EXPECT_NEAR(canvasOf("toy").x, -200 - 45, kNear);
    EXPECT_NEAR(canvasOf("toy").y, 100, kNear);

    carry("toy", {0, 100});
    EXPECT_TRUE(collider("handcol1").enabled()) << "the emptied hand opens at once";
    release();
}

TEST_F(ItemRoomTest, TwoItemsLandingInOneHandTogetherKeepItTakenUntilBothLeave) {
    // Both begin touching the open hand in the same step: the first closes it, the second
    // goes in as well and the hand keeps its collider off.
    load({item("a", kLeftHand + Vec2{-8, 0}), item("b", kLeftHand + Vec2{8, 0})});
    EXPECT_EQ(parentOf("a"), "handcol1");
    EXPECT_EQ(parentOf("b"), "handcol1");
    EXPECT_EQ(at("handcol1").childCount(), 2);
    EXPECT_FALSE(collider("handcol1").enabled());

    // The one on top comes out first; the hand opens only with the second.
    carryFrom(kLeftHand, {-300, 100});
    EXPECT_EQ(at("handcol1").childCount(), 1);
    EXPECT_FALSE(collider("handcol1").enabled()) << "a hand that still holds one stays taken";
    release();
    seconds(1);
    carryFrom(kLeftHand, {-100, 100});
    EXPECT_EQ(at("handcol1").childCount(), 0);
    EXPECT_TRUE(collider("handcol1").enabled());
    release();
}

TEST_F(ItemRoomTest, AnItemTouchingABodyNamedForAHandGoesIntoThatElementOfTheHandList) {
    // The touched body only bears the name; the item goes into element N - 1 of `hand`.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "Canvas/kid/handcol2"},
        {3, "Canvas/Store/handcol3"},
        {19, "Canvas/Store/handcol19"},
        {36, "Canvas/Store/handcol36"},
    };
    for (const auto& [n, element] : cases) {
        SCOPED_TRACE(n);
        load({item("toy", {-300, -100}),
              target("handcol" + std::to_string(n), {-300, -200}, true, {30, 30})});
        seconds(1);
        EXPECT_EQ(at("toy").parent(), &runtime.findObject(element, true)->transform());
        EXPECT_FALSE(runtime.findObject(element, true)->getComponent<BoxCollider2D>().enabled());
    }
}

}  // namespace
}  // namespace itemtest
