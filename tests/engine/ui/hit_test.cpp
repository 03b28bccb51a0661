/*
 * Checks which object receives a pointer press when several could. The first suite stacks two
 * pictures at the origin, changes the setup per case and reads from the journal who heard the
 * press. The later tests follow a press from the object that was hit up through its parents to a
 * handler, then try points in and around a scaled and turned collider, and last a collider carried
 * along by a moving body. Presses go in as screen positions, and the handlers' journal lines are
 * what the expectations compare.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/rigidbody.h"
#include "ui_fixture.h"

namespace enginetest {
namespace {

using Lines = std::vector<std::string>;

// Two 1 x 1 pictures at the origin, "under" drawn first, each hearing presses.
class Stack : public UiTest {
protected:
    Stack() {
        under = &object("under");
        over = &object("over");
        for (GameObject* o : {under, over}) {
            image(*o);
            pressed(*o, o->name());
        }
    }
    // Who heard a press at the origin ("" for nobody).
    std::string pressedAtOrigin() {
        // Lines from an earlier press would otherwise be read as the answer to this one.
        journal().clear();
        press(screenOf({}));
        release();
        if (journal().empty()) return "";
        // The first line is the "down" of whoever was hit, so "over:down 640,360" gives "over".
        // The cut is at the first colon, so an object name used here must not contain one.
        return journal().front().substr(0, journal().front().find(':'));
    }
    GameObject* under = nullptr;
    GameObject* over = nullptr;
};

// One change to the stack and the name expected to hear the press. The case name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct StackCase {
    const char* name;
    std::function<void(GameObject& under, GameObject& over)> change;
    const char* hit;
};

class TopmostTarget : public Stack, public ::testing::WithParamInterface<StackCase> {};

TEST_P(TopmostTarget, IsTheLastOneInDrawingOrderUnderThePointer) {
    // The first case passes nullptr, which makes an empty std::function; calling that would throw,
    // so the stack is then left as built.
    if (GetParam().change) GetParam().change(*under, *over);
    EXPECT_EQ(pressedAtOrigin(), GetParam().hit);
}

Image& imageOf(GameObject& o) {
    return o.getComponent<Image>();
}

BoxCollider2D& collider(GameObject& o) {
    return o.addComponent<BoxCollider2D>();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopmostTarget,
    ::testing::Values(
        StackCase{"LaterSiblingOnTop", nullptr, "over"},
        StackCase{"MadeLastSibling",
                  [](GameObject& u, GameObject&) { u.transform().setAsLastSibling(); }, "under"},
        StackCase{"ChildOverItsParent",
                  [](GameObject& u, GameObject& o) { u.transform().setParent(&o.transform()); },
                  "under"},
        StackCase{"HiddenObject", [](GameObject&, GameObject& o) { o.setActive(false); }, "under"},
        StackCase{"DisabledImage", [](GameObject&, GameObject& o) { imageOf(o).setEnabled(false); },
                  "under"},
        StackCase{"NotARaycastTarget",
                  [](GameObject&, GameObject& o) { imageOf(o).raycastTarget = false; }, "under"},
        StackCase{"ImageElsewhere",
                  [](GameObject&, GameObject& o) {
                      // The left edge is now at x 0.6 - 0.5 = 0.1, just past the origin, so the
                      // press falls through to the picture below.
                      o.transform().setLocalPosition({0.6f, 0, 0});
                  },
                  "under"},
        StackCase{"PaddedImageElsewhere",
                  [](GameObject&, GameObject& o) {
                      o.transform().setLocalPosition({0.6f, 0, 0});
                      imageOf(o).touchPadding = 0.2f;  // reaches to x 0.6 - 0.5 - 0.2 < 0
                  },
                  "over"},
        StackCase{"PaddingOverAPaddedPicture",
                  [](GameObject& u, GameObject& o) {
                      o.transform().setLocalPosition({0.6f, 0, 0});
                      imageOf(o).touchPadding = 0.2f;
                      // The origin lies inside the lower picture itself but only in the padding of
                      // the upper one. With padding on both, the lower one is expected to win; in
                      // the case before, where the lower one had none, the padding on top won.
                      imageOf(u).touchPadding = 0.2f;  // two children side by side
                  },
                  "under"},
        StackCase{"ColliderInsteadOfImage",
                  [](GameObject&, GameObject& o) {
                      // With the picture off, a hit on this object can come only from its
                      // collider.
                      imageOf(o).setEnabled(false);
                      collider(o);
                  },
                  "over"},
        StackCase{"DisabledCollider",
                  [](GameObject&, GameObject& o) {
                      imageOf(o).setEnabled(false);
                      collider(o).setEnabled(false);
                  },
                  "under"},
        StackCase{"NothingThere",
                  [](GameObject& u, GameObject& o) {
                      u.setActive(false);
                      o.setActive(false);
                  },
                  ""}),
    [](const ::testing::TestParamInfo<StackCase>& param) { return std::string(param.param.name); });

TEST_F(UiTest, TheHandlerIsFoundOnTheFirstParentThatHasOne) {
    GameObject& body = object("body");
    GameObject& arm = object("arm", {}, &body);
    GameObject& hand = object("hand", {}, &arm);
    image(hand);
    pressed(body, "body");
    // The disabled handler on the arm must be passed over, so the search goes from hand past arm
    // to body.
    pressed(arm, "arm").setEnabled(false);
    press(screenOf({}));
    release();
    EXPECT_EQ(journal(), (Lines{"body:down 640,360", "body:hold 640,360", "body:up 640,360"}));

    // Both comparisons take the whole journal, so the lines of the first press have to go.
    journal().clear();
    pressed(hand, "hand");
    press(screenOf({}));
    release();
    EXPECT_EQ(journal(), (Lines{"hand:down 640,360", "hand:hold 640,360", "hand:up 640,360"}))
        << "the nearest handler hears it, not the parents too";
}

// A box of 1 x 0.5 offset by (0.5, 0) on an object at (2, 1), scaled (2, 1) and turned a
// quarter: in the world it spans x 1.75..2.25 and y 1..3.
struct BoxPoint {
    Vec3 world;
    bool inside;
};

class TurnedBox : public UiTest, public ::testing::WithParamInterface<BoxPoint> {};

// Scaling makes the box 2 x 0.5 with its centre 1 unit along x; the quarter turn makes that 0.5 x
// 2 with the centre 1 unit up, at (2, 2). The crate has no picture, so the collider alone decides.
TEST_P(TurnedBox, TakesThePointerOnItsWorldBox) {
    GameObject& crate = object("crate", {2, 1, 0});
    crate.transform().setLocalRotation(90);
    crate.transform().setLocalScale({2, 1, 1});
    BoxCollider2D& box = collider(crate);
    box.setSize({1, 0.5f});
    box.setOffset({0.5f, 0});
    pressed(crate, "crate");
    press(screenOf(GetParam().world));
    EXPECT_EQ(!journal().empty(), GetParam().inside);
}

// Points lie just inside and just outside the edges: y 2.9 and 3.1 around the top at 3, x 2.2 and
// 2.3 around the side at 2.25. Without the turn the box would span x 2..4 and y 0.75..1.25, and
// (2, 2) would miss. The last point sits exactly on the lower edge, which counts as inside.
INSTANTIATE_TEST_SUITE_P(
    Points, TurnedBox,
    ::testing::Values(BoxPoint{{2, 2, 0}, true}, BoxPoint{{2, 2.9f, 0}, true},
                      BoxPoint{{2, 1.1f, 0}, true}, BoxPoint{{2.2f, 2, 0}, true},
                      BoxPoint{{2, 3.1f, 0}, false}, BoxPoint{{2, 0.9f, 0}, false},
                      BoxPoint{{2.3f, 2, 0}, false}, BoxPoint{{2, 1, 0}, true}));

// The collider is on the child and the handler on the parent with the body, so the hit depends on
// the child having followed the body. At 2 units a second, 60 frames bring it to x 2, which is 640
// + 2 * 72 = 784 on the screen.
TEST_F(UiTest, ABodyIsHitWherePhysicsMovedIt) {
    GameObject& cart = object("cart");
    Rigidbody2D& body = cart.addComponent<Rigidbody2D>();
    body.setBodyType(BodyType::Kinematic);
    GameObject& seat = object("seat", {}, &cart);
    collider(seat);
    pressed(cart, "cart");
    body.setVelocity({2, 0});
    frames(60);
    ASSERT_NEAR(seat.transform().position().x, 2, 0.05);
    press(screenOf({}));
    release();
    EXPECT_EQ(journal(), Lines{}) << "the cart has left the origin";
    press(screenOf({2, 0, 0}));
    EXPECT_EQ(journal().front(), "cart:down 784,360");
}

}  // namespace
}  // namespace enginetest
