/*
 * Checks the down, hold and up events of a press, and the driver interface through which scripts
 * find and press objects. A down and its first hold come in the same frame, later frames add a
 * hold each, and the frame of the release brings the up without another hold. The fixture object
 * stands at (2, 0), which is 640 + 2 * 72 = 784 pixels across.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace enginetest {
namespace {

using Lines = std::vector<std::string>;

class PressTest : public UiTest {
protected:
    PressTest() {
        tap_ = &object("tap", {2, 0, 0});
        tap_->addComponent<BoxCollider2D>();
        pressed(*tap_, "tap");
    }
    GameObject* tap_ = nullptr;
};

TEST_F(PressTest, HoldRunsEveryFrameWhileDownAndReleaseOnUp) {
    press(screenOf({2, 0, 0}));
    frames(2);
    // Three frames have held at 784 by now: the press and the two after it. This one holds at 640
    // + 2.2 * 72 = 798.4.
    moveTo(screenOf({2.2f, 0, 0}));
    release();
    frames(2);
    EXPECT_EQ(journal(), (Lines{"tap:down 784,360", "tap:hold 784,360", "tap:hold 784,360",
                                "tap:hold 784,360", "tap:hold 798.4,360", "tap:up 798.4,360"}));
}

TEST_F(PressTest, EachFingerHoldsItsOwn) {
    GameObject& other = object("other", {-2, 0, 0});
    other.addComponent<BoxCollider2D>();
    pressed(other, "other");
    // Both downs go in before a single frame runs, so their events interleave: the two downs
    // first, then the two holds.
    events.down(1, screenOf({2, 0, 0}));
    events.down(2, screenOf({-2, 0, 0}));
    frames(1);
    release(1);
    release(2);
    EXPECT_EQ(journal(), (Lines{"tap:down 784,360 #1", "other:down 496,360 #2",
                                "tap:hold 784,360 #1", "other:hold 496,360 #2", "tap:up 784,360 #1",
                                "other:hold 496,360 #2", "other:up 496,360 #2"}));
}

TEST_F(PressTest, ADisabledPressScriptHearsNothing) {
    tap_->getComponent<Pressed>().setEnabled(false);
    press(screenOf({2, 0, 0}));
    release();
    EXPECT_EQ(journal(), Lines{});
}

TEST_F(PressTest, AHiddenObjectStopsHearingItsHold) {
    press(screenOf({2, 0, 0}));
    // Hiding the object loses the up as well as the hold; the one hold in the journal is from the
    // frame of the press.
    tap_->setActive(false);
    frames(1);
    release();
    EXPECT_EQ(journal(), (Lines{"tap:down 784,360", "tap:hold 784,360"}));
}

// Play scripts press where the driver says the object is.
TEST_F(PressTest, TheDriverPressesAnObjectAtItsColliderCentre) {
    PointerDriver& driver = events;
    // The box centre moves up one unit, to y 360 - 72 = 288. An object without a collider gives
    // its own position instead, and a hidden or off-screen one gives nothing.
    tap_->getComponent<BoxCollider2D>().setOffset({0, 1});
    GameObject& plain = object("plain", {-1, 1, 0});
    EXPECT_EQ(driver.screenPoint(*tap_), screenOf({2, 1, 0}));
    EXPECT_EQ(driver.screenPoint(plain), screenOf({-1, 1, 0}));
    plain.setActive(false);
    EXPECT_EQ(driver.screenPoint(plain), std::nullopt);
    plain.setActive(true);
    plain.transform().setLocalPosition({20, 0, 0});
    EXPECT_EQ(driver.screenPoint(plain), std::nullopt) << "off the screen";

    driver.press(0, *driver.screenPoint(*tap_));
    frames(1);
    driver.release(0);
    frames(1);
    EXPECT_EQ(journal(), (Lines{"tap:down 784,288", "tap:hold 784,288", "tap:up 784,288"}));
}

TEST_F(PressTest, TheDriverClicksButtons) {
    GameObject& go = object("go", {0, -2, 0});
    clicked(go, "go");
    button(go, {call(go, "A")});
    PointerDriver& driver = events;
    const Vec2 at = *driver.screenPoint(go);
    // The driver's calls run no frame themselves, so the whole click is handled in the one frame
    // below. A slip of 3 pixels stays on the button and still clicks.
    driver.press(0, at);
    driver.move(0, at + Vec2{3, 0});
    driver.release(0);
    frames(1);
    EXPECT_EQ(journal(), Lines{"go:A"});
}

}  // namespace
}  // namespace enginetest
