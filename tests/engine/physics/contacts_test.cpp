#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/physics/contact_trigger.h"
#include "physics_fixture.h"

namespace physicstest {
namespace {

// Takes the list by value, so the script's own record keeps its order. It suits checks where two
// contacts may be heard in either order; repeated names stay in the result and still fail a
// comparison.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Both boxes start with their bottoms at 1.5 over a slot top at 0.25, so they land in the same
// step. They are 1 apart, so neither touches the other.
TEST_F(PhysicsTest, BoxesLandingBeginOneContactEachEvenInTheSameStep) {
    load([&] {
        GameObject& slot = box("slot", {0, 0}, {4, 0.5f}, Static);
        // box() has already added one Touches, so this is the object's second; findComponent below
        // reaches the two as 0 and 1.
        slot.addComponent<Touches>().setEnabled(false);  // disabled scripts hear contacts too
        box("a", {-1, 2}, {1, 1}, Dynamic);
        box("b", {1, 2}, {1, 1}, Dynamic);
    });
    steps(120);  // they land, then rest
    EXPECT_EQ(touches("a").others, Names{"slot"});
    EXPECT_EQ(touches("b").others, Names{"slot"});
    EXPECT_EQ(touches("a").steps, touches("b").steps) << "both landed in one step";
    for (int i : {0, 1}) {
        const Touches& slot = *find("slot").findComponent<Touches>(i);
        EXPECT_EQ(sorted(slot.others), (Names{"a", "b"})) << "script " << i;
    }
}

// Counts the calls a trigger makes.
class Bell : public Described<Bell> {
public:
    static constexpr const char* kTypeName = "Bell";
    // The trigger names its call by text, so this string must match the one in the test's
    // onContact list.
    static void describe(TypeBuilder<Bell>& t) { t.operation("Ring", &Bell::Ring); }
    int rings = 0;
    void Ring() { ++rings; }
};

// A falling box rings once for the tagged seat it lands on and not for the untagged floor.
TEST_F(PhysicsTest, AContactTriggerRunsItsCallsForObjectsWithItsTag) {
    load([&] {
        box("floor", {0, 0}, {10, 0.5f}, Static);
        box("seat", {2, 1}, {1, 0.5f}, Static).setTag("seat");
        // The right ball comes down over the seat, whose top at 1.25 lies above the floor's 0.25,
        // and stays there. The left ball has only the floor beneath it.
        for (float x : {-2.0f, 2.0f}) {
            GameObject& ball = box(x < 0 ? "left" : "right", {x, 3}, {0.5f, 0.5f}, Dynamic);
            ball.addComponent<Bell>();
            ContactTrigger& trigger = ball.addComponent<ContactTrigger>();
            trigger.tag = "seat";
            // The call is aimed at the ball's own id, so each ball rings its own Bell and the two
            // counts stay apart.
            trigger.onContact = {{{ball.id(), -1}, "Ring"}};
        }
    });
    steps(120);
    EXPECT_EQ(find("left").getComponent<Bell>().rings, 0) << "the floor has no tag";
    EXPECT_EQ(find("right").getComponent<Bell>().rings, 1);
}

TEST_F(PhysicsTest, ContactsReachTheColliderObjectAndTheObjectCarryingItsBody) {
    load([&] {
        box("floor", {0, 0}, {10, 1}, Static);
        GameObject& cart = object("cart", {0, 3});
        cart.transform().setLocalScale({2, 2, 1});  // the wheel sits 1 unit right and down
        cart.addComponent<Rigidbody2D>();
        cart.addComponent<Touches>();
        // Static makes box() add no Rigidbody2D, so this collider moves with the cart's body. The
        // cart's scale of 2 makes it 0.4 wide and high. On the floor top at 0.5 its centre rests
        // at 0.5 + 0.2 = 0.7, and the cart, 1 higher, at 1.7.
        box("wheel", {0.5f, -0.5f}, {0.2f, 0.2f}, Static, &cart.transform());
    });
    steps(120);
    EXPECT_EQ(touches("wheel").others, Names{"floor"});
    EXPECT_EQ(touches("cart").others, Names{"floor"});
    EXPECT_EQ(touches("floor").others, Names{"wheel"}) << "the other carries the collider";
    EXPECT_NEAR(transform("cart/wheel").position().y, 0.7f, 0.02f) << "rests on the floor";
    EXPECT_NEAR(transform("cart").position().y, 1.7f, 0.02f);
}

TEST_F(PhysicsTest, ASensorStopsNothingAndTellsOnlyItsOwnObject) {
    // A hand on a cart: it notices the post it passes and the ball that falls through it;
    // the cart hears only what its own box touches.
    load([&] {
        box("floor", {0, 0}, {10, 1}, Static);
        GameObject& cart = box("cart", {0, 3}, {1, 1}, Dynamic);
        // The hand has no body and rides with the cart. Its 0.6 sensor spans x 1.2 to 1.8, which
        // covers the post (1.4 to 1.6) and part of the ball (1.65 to 1.85), while the ball still
        // clears the post.
        GameObject& hand = object("hand", {1.5f, 0}, &cart.transform());
        BoxCollider2D& spot = hand.addComponent<BoxCollider2D>();
        spot.setSize({0.6f, 0.6f});
        spot.setSensor(true);
        hand.addComponent<Touches>();
        box("post", {1.5f, 1.5f}, {0.2f, 0.2f}, Static);
        box("ball", {1.75f, 4}, {0.2f, 0.2f}, Dynamic);
    });
    // The hand sinks from y 3 to 1 and so passes the post at 1.5. The ball starts 1 above the hand
    // and overtakes it once the cart has stopped.
    steps(120);
    EXPECT_EQ(sorted(touches("cart/hand").others), (Names{"ball", "post"}));
    EXPECT_EQ(touches("cart").others, Names{"floor"});
    // The ball is told the name of the object with the sensor, not that of the cart whose body
    // carries it.
    EXPECT_EQ(sorted(touches("ball").others), (Names{"floor", "hand"}));
    EXPECT_NEAR(transform("cart").position().y, 1.0f, 0.02f) << "the post held nothing up";
    EXPECT_NEAR(transform("ball").position().y, 0.6f, 0.02f) << "fell through the hand";
}

TEST_F(PhysicsTest, BoxesMeetOnlyWhenEachCollidesWithTheOthersCategory) {
    // A chain link kept to its own kind falls through the floor onto a floor of its kind;
    // a plain box still lands on the floor.
    load([&] {
        box("floor", {0, 0}, {10, 1}, Static);
        // Own floor and link share the same pair, so they accept each other, while floor and plain
        // keep the default. The link passes the floor and stops on this top at -2.5, which puts
        // its centre at -2.0.
        box("own floor", {0, -3}, {10, 1}, Static).getComponent<BoxCollider2D>().setCategory(2, 2);
        box("link", {-2, 2}, {1, 1}, Dynamic).getComponent<BoxCollider2D>().setCategory(2, 2);
        box("plain", {2, 2}, {1, 1}, Dynamic);
    });
    steps(180);
    EXPECT_NEAR(transform("link").position().y, -2.0f, 0.02f);
    EXPECT_NEAR(transform("plain").position().y, 1.0f, 0.02f);
    EXPECT_EQ(touches("link").others, Names{"own floor"});
}

TEST_F(PhysicsTest, AFailingOrDestroyingHandlerEndsOnlyItself) {
    load([&] {
        box("floor1", {-3, 0}, {2, 1}, Static);
        box("floor2", {3, 0}, {2, 1}, Static);
        // This is a's second Touches. The first, from box(), gets the failing handler, and this
        // one must still be told.
        box("a", {-3, 2}, {1, 1}, Dynamic).addComponent<Touches>();
        box("b", {3, 2}, {1, 1}, Dynamic);
    });
    // Getting from an unbound Ref raises the missing reference error that the log is searched for
    // below. touches() returns the first Touches, so the second keeps no handler.
    touches("a").onContact = [](GameObject&) { Ref<GameObject>().get(); };
    // Whichever of b and floor2 hears first destroys the other, which then hears nothing.
    for (const char* name : {"b", "floor2"})
        touches(name).onContact = [this](GameObject& other) { runtime.destroy(other); };
    steps(60);
    const Touches& second = *find("a").findComponent<Touches>(1);
    EXPECT_EQ(second.others, Names{"floor1"}) << "the next script still hears it";
    EXPECT_TRUE(log->contains(
        "missing reference: scene 'test', object 'a', script 'Touches', handler 'contact': "
        "not bound"));
    GameObject* b = runtime.findObject("b");
    GameObject* floor2 = runtime.findObject("floor2");
    // The two null checks differ only when one object is gone and the other is left. Either may
    // survive, as the order in which the two are told is left open.
    ASSERT_NE(b == nullptr, floor2 == nullptr) << "exactly one was destroyed";
    EXPECT_EQ((b ? b : floor2)->getComponent<Touches>().others.size(), 1u);
}

TEST_F(PhysicsTest, AnOffColliderTakesNoContactsAndBeginsAnewWhenOn) {
    struct Case {
        const char* what;
        std::function<void(GameObject& box, bool on)> turn;
    };
    // The second case switches off the holder rather than the box, so the collider goes out
    // through its parent. That is why the box is built under a holder in both cases.
    const Case cases[] = {
        {"collider disabled",
         [](GameObject& box, bool on) { box.getComponent<BoxCollider2D>().setEnabled(on); }},
        {"object inactive",
         [](GameObject& box, bool on) { box.transform().parent()->gameObject().setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            box("floor", {0, 0}, {10, 1}, Static);
            box("wall", {4, 3}, {1, 1}, Static);
            GameObject& holder = object("holder", {0, 0});
            // The bottom of the box is at 0.48, just inside the floor's top at 0.5, so the contact
            // begins on the first step without a fall.
            box("box", {0, 0.98f}, {1, 1}, Dynamic, &holder.transform());
        });
        GameObject& b = find("holder/box");
        // Without gravity the box doesn't drop away while its collider is off, so the overlaps
        // depend on where the test puts it.
        b.getComponent<Rigidbody2D>().setGravityScale(0);
        steps(1);
        ASSERT_EQ(touches("holder/box").others, Names{"floor"});

        c.turn(b, false);
        // The box's bottom is now at 3.4 and the wall's top at 3.5, so only the switched-off
        // collider keeps a contact from beginning.
        b.transform().setPosition({4, 3.9f, 0});  // into the wall
        steps(3);
        EXPECT_TRUE(touches("wall").others.empty());
        c.turn(b, true);
        steps(1);
        EXPECT_EQ(touches("wall").others, Names{"box"}) << "begins on the next step";
        EXPECT_EQ(touches("holder/box").others, (Names{"floor", "wall"}));

        // The box isn't moved this time. Switching off must end the contact, or switching on again
        // would add no second entry.
        c.turn(b, false);
        steps(2);
        c.turn(b, true);
        steps(1);
        EXPECT_EQ(touches("wall").others, (Names{"box", "box"})) << "the same overlap, anew";
    }
}

TEST_F(PhysicsTest, AnIgnoredPairPassesThroughWhileOtherPairsCollide) {
    struct Case {
        const char* what;
        int stepsBefore;  // steps taken before the pair is ignored
        Names highTouches;
    };
    const Case cases[] = {
        {"ignored before they meet", 0, {"floor"}},
        {"ignored while one rests on the other", 90, {"low", "floor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            box("floor", {0, 0}, {10, 1}, Static);
            box("low", {0, 1}, {2, 1}, Dynamic);
            box("high", {0, 3}, {1, 1}, Dynamic);
        });
        steps(c.stepsBefore);
        // In the second case high is resting on low at 2.0 and now loses its support. In both
        // cases the two boxes end at 1.0, one inside the other.
        ignoreCollision(collider("low"), collider("high"));
        steps(120);
        EXPECT_EQ(touches("high").others, c.highTouches);
        EXPECT_NEAR(transform("high").position().y, 1.0f, 0.05f) << "it rests on the floor";
        EXPECT_NEAR(transform("low").position().y, 1.0f, 0.05f);

        ignoreCollision(collider("low"), collider("high"), false);
        steps(1);
        // Only the last entry is compared because the lists differ by case: floor, low in the
        // first and low, floor, low in the second.
        EXPECT_EQ(touches("high").others.back(), "low") << "they collide again";
    }
}

// A weightless piece held over a socket, a sensor as the shipped sockets are, or on a solid
// ledge: whatever is changed on its body while it stays there, the touch goes on and
// begins no second time. Moved away and back, it begins anew.
TEST_F(PhysicsTest, ATouchGoesOnThroughChangesToItsBody) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"kinematic, then dynamic",
         [this] {
             body("piece").setBodyType(BodyType::Kinematic);
             steps(30);  // rests there: Box2D keeps no contact of kinematic and static
             body("piece").setBodyType(BodyType::Dynamic);
         }},
        {"kinematic and dynamic in one frame",
         [this] {
             body("piece").setBodyType(BodyType::Kinematic);
             body("piece").setBodyType(BodyType::Dynamic);
         }},
        {"gravity, constraints and mass",
         [this] {
             body("piece").setConstraints(Constraints::FreezeAll);
             body("piece").setConstraints(Constraints::FreezeX);
             body("piece").setConstraints(Constraints::FreezeRotation);
             body("piece").setMass(3);
             body("piece").setGravityScale(0);
         }},
    };
    for (bool sensor : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (sensor ? " over a sensor" : " on a ledge"));
            load([&] {
                GameObject& socket = box("socket", {0, 0}, {1, 1}, Static);
                socket.getComponent<BoxCollider2D>().setSensor(sensor);
                box("piece", {0, sensor ? 0.2f : 0.99f}, {1, 1}, Dynamic);
            });
            body("piece").setGravityScale(0);
            steps(2);
            ASSERT_EQ(touches("piece").others, Names{"socket"});

            c.change();
            steps(10);
            EXPECT_EQ(touches("piece").others, Names{"socket"}) << "no second begin";
            EXPECT_EQ(touches("socket").others, Names{"piece"});

            GameObject& piece = find("piece");
            const Vec3 at = piece.transform().position();
            piece.transform().setPosition({at.x + 3, at.y, 0});
            steps(2);
            piece.transform().setPosition(at);
            steps(2);
            EXPECT_EQ(touches("socket").others, (Names{"piece", "piece"})) << "back: anew";
        }
    }
}

// The finger that carried a piece out of its socket lets go of it: still on the socket,
// the quiet touch begins anew and the piece drops back in; off it, nothing begins.
TEST_F(PhysicsTest, ATouchKeptQuietBeginsAnewWhenAFingerLetsGoOnIt) {
    struct Case {
        const char* what;
        float moveBy;      // after the piece is dynamic again
        int framesBefore;  // between that and the let-go
        Names socketHears;
    };
    const Case cases[] = {
        {"let go on the socket", 0.3f, 10, {"piece", "piece"}},
        {"let go on it before its contact is back", 0.3f, 0, {"piece", "piece"}},
        {"let go beside it", 3, 10, {"piece"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            GameObject& socket = box("socket", {0, 0}, {1, 1}, Static);
            socket.getComponent<BoxCollider2D>().setSensor(true);
            box("piece", {0, 0}, {1, 1}, Dynamic);
        });
        body("piece").setGravityScale(0);
        steps(1);
        body("piece").setBodyType(BodyType::Kinematic);  // resting in it
        steps(10);
        body("piece").setBodyType(BodyType::Dynamic);  // the drag's first movement
        transform("piece").setPosition({c.moveBy, 0, 0});
        steps(c.framesBefore);
        world.letGo(find("piece"));
        steps(2);
        EXPECT_EQ(touches("socket").others, c.socketHears);
    }
}

}  // namespace
}  // namespace physicstest
