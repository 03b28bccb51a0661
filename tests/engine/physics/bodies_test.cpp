/*
 * Runs small scenes through the physics world and checks that bodies, colliders and transforms
 * stay in agreement whichever of them is changed. A test loads boxes given by centre and full
 * size, changes something through a component or a transform, advances whole steps of 1/60 s and
 * then compares poses, velocities or recorded touches. A parented box is placed relative to its
 * parent. Tests with a table of cases load the scene afresh for each case, so references to bodies
 * and transforms are taken again after each load.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physicstest {
namespace {

TEST_F(PhysicsTest, FrozenInAllAxesABodyStaysPutAndKeepsItsContacts) {
    load([&] {
        box("still", {0, 2}, {2, 0.5f}, Dynamic);
        box("dropper", {0.5f, 4}, {0.5f, 0.5f}, Dynamic);  // off centre: it would tip it
    });
    Rigidbody2D& still = body("still");
    still.setConstraints(Constraints::FreezeAll);
    steps(90);
    // The comparison is exact, not near: a frozen body may not drift at all, even with a load on
    // one side of it.
    EXPECT_EQ(transform("still").position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(transform("still").rotation(), 0);
    EXPECT_EQ(still.velocity(), (Vec2{0, 0}));
    // The top of the frozen box is at 2.25 and the dropper is 0.5 high, so it rests with its
    // centre near 2.5. Below 2.2 it would have slipped past.
    EXPECT_GT(transform("dropper").position().y, 2.2f) << "it rests on the frozen body";
    EXPECT_EQ(touches("still").others, Names{"dropper"});
    EXPECT_EQ(touches("dropper").others, Names{"still"});

    // Changing the setting under a resting load must not end and begin the contact again.
    still.setConstraints(Constraints::None);
    steps(20);
    EXPECT_LT(transform("still").position().y, 1.9f) << "free, it falls";
    still.setConstraints(Constraints::FreezeAll);
    // The body is falling when it is frozen, so this also checks that the speed it had does not
    // carry it any further.
    const Vec3 heldAt = transform("still").position();
    steps(20);
    EXPECT_EQ(transform("still").position(), heldAt);
    EXPECT_EQ(touches("still").others, Names{"dropper"});
    EXPECT_EQ(touches("dropper").others, Names{"still"});
}

// A seated row: neither of two frozen bodies is pushed, even asleep their touch lives on,
// and the one given an axis back is pushed out along it.
TEST_F(PhysicsTest, FrozenBodiesThatOverlapKeepTheirTouchAndPartWhenOneIsFreed) {
    load([&] {
        box("left", {0, 2}, {1, 1}, Dynamic);
        box("right", {0.9f, 2}, {1, 1}, Dynamic);  // a tenth into the left one
    });
    body("left").setConstraints(Constraints::FreezeAll);
    body("right").setConstraints(Constraints::FreezeAll);
    steps(120);  // past the half second after which resting bodies sleep
    EXPECT_EQ(transform("left").position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(transform("right").position(), (Vec3{0.9f, 2, 0}));
    EXPECT_EQ(touches("left").others, Names{"right"});
    EXPECT_EQ(touches("right").others, Names{"left"});

    // Only X is given back. Gravity still pulls on the body, so its y staying at exactly 2 shows
    // that the other axis is really held.
    body("right").setConstraints(Constraints::FreezeY | Constraints::FreezeRotation);
    steps(30);
    EXPECT_EQ(transform("left").position(), (Vec3{0, 2, 0}));
    // The boxes are 1 wide and 0.9 apart, so they part fully at x = 1. Passing 0.95 means at least
    // half of the overlap has been worked off.
    EXPECT_GT(transform("right").position().x, 0.95f) << "pushed out of the frozen one";
    EXPECT_EQ(transform("right").position().y, 2);
    EXPECT_EQ(touches("right").others, Names{"left"}) << "one touch throughout";
}

// The search for times of impact is skipped while no box sits on a static or kinematic
// body; it must come back as soon as one does, or a fast box passes through a thin wall.
TEST_F(PhysicsTest, AFastBoxStopsAtAThinWallHoweverTheWallCameToBe) {
    struct Case {
        const char* what;
        bool wallLate;   // off at the start, on after the world ran without it
        bool kinematic;  // the wall is a kinematic body's box rather than a static box
    };
    const Case cases[] = {
        {"static wall from the start", false, false},
        {"static wall switched on later", true, false},
        {"kinematic wall switched on later", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            // The kinematic wall is first made as a Dynamic box, since that gives it the
            // Rigidbody2D whose type the next line changes.
            GameObject& wall = box("wall", {5, 0}, {0.1f, 4}, c.kinematic ? Dynamic : Static);
            if (c.kinematic) wall.getComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
            box("shot", {0, 0}, {0.2f, 0.2f}, Dynamic);
        });
        Rigidbody2D& shot = body("shot");
        // Without gravity the shot stays level with the middle of the wall, which reaches from y =
        // -2 to y = 2.
        shot.setGravityScale(0);
        if (c.wallLate) {
            collider("wall").setEnabled(false);
            // These steps let the world run with no box on a static or kinematic body, so that the
            // search is really off when the wall is switched on.
            steps(5);
            collider("wall").setEnabled(true);
        }
        // At the ends of its steps the shot would be at x = 0 and x = 10, and at neither does it
        // overlap the wall at 5. Only a search along the path can find the hit.
        shot.setVelocity({600, 0});  // ten units a step, a hundred times the wall's width
        steps(10);
        EXPECT_LT(transform("shot").position().x, 5) << "it went through the wall";
        EXPECT_EQ(touches("shot").others, Names{"wall"});
    }
}

// The last setting counts alone, it is not added to the earlier ones: freezing X and then rotation
// leaves X free. To hold both, the flags are joined in one call.
TEST_F(PhysicsTest, EachConstraintSettingReplacesThePreviousOne) {
    using C = Constraints;
    struct Case {
        const char* what;
        std::vector<Constraints> settings;
        bool xFixed, yFixed, rotationFixed;
    };
    const Case cases[] = {
        {"freeze X, then rotation", {C::FreezeX, C::FreezeRotation}, false, false, true},
        {"freeze rotation, then X", {C::FreezeRotation, C::FreezeX}, true, false, false},
        {"freeze Y", {C::FreezeY}, false, true, false},
        {"freeze all, then none", {C::FreezeAll, C::None}, false, false, false},
        {"X and rotation at once", {C::FreezeX | C::FreezeRotation}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] { box("box", {0, 5}, {1, 1}, Dynamic); });
        Rigidbody2D& rb = body("box");
        for (Constraints setting : c.settings) rb.setConstraints(setting);
        // Speeds are given to held axes as well, and there they must read back as 0. A free axis
        // moves 2 * 10/60 = 0.33 along x and turns 90 * 10/60 = 15, well clear of the limits
        // below.
        rb.setVelocity({2, 0});
        rb.setAngularVelocity(90);
        steps(10);
        const Transform& t = transform("box");
        if (c.xFixed) {
            EXPECT_EQ(t.position().x, 0);
            EXPECT_EQ(rb.velocity().x, 0);
        } else {
            EXPECT_GT(t.position().x, 0.2f);
        }
        if (c.yFixed) {
            EXPECT_EQ(t.position().y, 5);
            EXPECT_EQ(rb.velocity().y, 0);
        } else {
            EXPECT_LT(t.position().y, 4.9f);
        }
        if (c.rotationFixed) {
            EXPECT_EQ(t.rotation(), 0);
            EXPECT_EQ(rb.angularVelocity(), 0);
        } else {
            EXPECT_GT(t.rotation(), 5);
        }
    }
}

TEST_F(PhysicsTest, AMovedTransformMovesItsBodyBeforeTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(Transform& box, Transform& other)> move;
    };
    const Case cases[] = {
        {"position",
         [](Transform& box, Transform&) {
             box.setPosition({3, 4, 0});
         }},
        {"rotation", [](Transform& box, Transform&) { box.setRotation(30); }},
        {"its parent",
         [](Transform& box, Transform&) {
             box.parent()->setLocalPosition({3, 1, 0});
         }},
        {"a new parent, local values kept",
         [](Transform& box, Transform& other) { box.setParent(&other, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            GameObject& holder = object("holder", {0, 0});
            object("other", {-3, 2}).transform().setLocalRotation(45);
            box("box", {0, 5}, {1, 1}, Dynamic, &holder.transform());
        });
        // This step comes before the move so that the body already exists at its old pose. The
        // change then has to reach a live body and not just one being built.
        steps(1);
        Transform& box = find("box").transform();
        c.move(box, transform("other"));
        // The wanted pose is read back from the transform after the move, so one check serves all
        // cases. Moving the holder to {3, 1}, for example, takes the box from about {0, 5} to
        // about {3, 6}.
        const Vec3 target = box.position();
        const float turn = box.rotation();
        steps(1);
        // One step of falling from where it was put, not from where it was.
        EXPECT_NEAR(box.position().x, target.x, 1e-3f);
        // The tolerance is wider for y because the body falls during that step, while x and the
        // rotation should not change.
        EXPECT_NEAR(box.position().y, target.y, 0.01f);
        EXPECT_NEAR(box.rotation(), turn, 1e-3f);
    }
}

// Once everything rests, steps pass without a look at the transforms; the first change
// after them must still reach the bodies.
TEST_F(PhysicsTest, AChangeAfterTheWorldWentQuietStillReachesItsBody) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* touched;
    };
    const Case cases[] = {
        {"its transform moved",
         [this] {
             transform("box").setPosition({6, 1, 0});
         },
         "target"},
        {"its parent moved",
         [this] {
             transform("holder").setLocalPosition({6, 0, 0});
         },
         "target"},
        {"its box grown",
         [this] {
             collider("box").setSize({3.5f, 1});
         },
         "neighbour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            // The floor reaches from x = -10 to 10 with its top at 0.5, so a box moved to x = 6
            // still stands on it and keeps that touch.
            box("floor", {0, 0}, {20, 1}, Static);
            GameObject& holder = object("holder", {0, 0});
            box("box", {0, 1}, {1, 1}, Dynamic, &holder.transform());
            box("neighbour", {2, 1}, {1, 1}, Dynamic);
            box("target", {6, 1.5f}, {1, 1}, Static);
        });
        steps(120);  // at rest, and asleep
        ASSERT_EQ(touches("box").others, Names{"floor"});
        c.change();
        // Moved to {6, 1}, the box spans y from 0.5 to 1.5 and overlaps the target, which begins
        // at 1. Grown to a width of 3.5, it reaches x = 1.75 and overlaps the neighbour, which
        // begins at 1.5.
        steps(2);
        EXPECT_EQ(touches("box").others, (Names{"floor", c.touched}));
    }
}

// The rider begins at {3, 5} in the world, level with its carrier. Being kinematic it does not
// fall by itself, so it can meet the catcher only if its body is moved along with its parent in
// each step.
TEST_F(PhysicsTest, ABodyUnderAFallingBodyGoesWithItEveryStep) {
    load([&] {
        GameObject& carrier = box("carrier", {0, 5}, {1, 1}, Dynamic);
        box("rider", {3, 0}, {1, 1}, Dynamic, &carrier.transform());
        box("catcher", {3, 1}, {1, 1}, Dynamic);
    });
    body("rider").setBodyType(BodyType::Kinematic);
    // The catcher has to wait where it is. With gravity it would fall away below the rider.
    body("catcher").setGravityScale(0);
    steps(60);
    EXPECT_LT(transform("carrier").position().y, 1);
    EXPECT_EQ(touches("rider").others, Names{"catcher"}) << "the rider's body came down too";
}

TEST_F(PhysicsTest, ReparentingKeepsTheBodyWherePosesComeBackAsLocalValues) {
    load([&] {
        GameObject& parent = object("parent", {2, 1});
        parent.transform().setLocalRotation(30);
        parent.transform().setLocalScale({2, 0.5f, 1});
        box("a", {0, 6}, {1, 1}, Dynamic);
        box("twin", {5, 6}, {1, 1}, Dynamic);  // falls alongside, untouched
    });
    steps(10);
    // The change of parent comes in mid-fall, with the world pose kept. A body that lost its speed
    // here would lag behind the twin, which began at the same height.
    transform("a").setParent(&transform("parent"), true);
    steps(20);
    const Transform& a = transform("parent/a");
    const Vec3 twin = transform("twin").position();
    EXPECT_NEAR(a.position().x, 0, 1e-4f);
    EXPECT_NEAR(a.position().y, twin.y, 1e-4f) << "the reparented body fell as its twin did";
    EXPECT_NEAR(a.rotation(), 0, 1e-3f);
    // The body itself does not turn, so its world rotation stays 0, and under a parent turned by
    // 30 that is a local rotation of -30.
    EXPECT_NEAR(a.localRotation(), -30, 1e-3f) << "written back under the rotated parent";
    EXPECT_LT(twin.y, 5.0f);
}

TEST_F(PhysicsTest, AColliderMovedUnderABodyGoesWithItAndOutOfItStaysPut) {
    load([&] {
        box("floor", {0, 0}, {10, 1}, Static);
        box("carrier", {0, 5}, {1, 1}, Dynamic);
        box("hat", {0, 6}, {0.5f, 0.5f}, Static);  // just above the carrier
    });
    steps(1);
    // From here the hat's box belongs to the carrier's body. The carrier comes to rest with its
    // centre at 1, half its height above the floor's top at 0.5, and the hat keeps its place one
    // unit higher, at about 2.
    transform("hat").setParent(&transform("carrier"), true);
    steps(90);
    EXPECT_NEAR(transform("carrier/hat").position().y, 2, 0.02f) << "it rode down on the carrier";
    EXPECT_EQ(touches("floor").others, Names{"carrier"});
    EXPECT_TRUE(touches("carrier/hat").others.empty()) << "one body does not touch itself";

    // Taken out with its world pose kept, the hat stays in the air at about 2. The carrier is then
    // dropped on it from above.
    transform("carrier/hat").setParent(nullptr, true);
    transform("carrier").setPosition({0, 5, 0});
    steps(90);
    const float hatY = transform("hat").position().y;
    EXPECT_NEAR(hatY, 2, 0.02f) << "alone, it is static";
    // Half the hat's height is 0.25 and half the carrier's is 0.5, so the centres of the two end
    // 0.75 apart.
    EXPECT_NEAR(transform("carrier").position().y - hatY, 0.75f, 0.02f)
        << "the carrier lands on it";
    EXPECT_EQ(touches("hat").others, Names{"carrier"});
}

// Momentum is kept and the boxes go on together, so the shared speed is 5 * m / (m + 1): 2.5 for a
// mass of 1 and 3.75 for 3. A mass that grew with the box would be 3 * 2.25 = 6.75 in the last
// case and give about 4.35.
TEST_F(PhysicsTest, AMassIsTheBodysOwnWhateverItsBox) {
    struct Case {
        const char* what;
        float mass;
        float scale;        // of the moving box
        float sharedSpeed;  // after it hits one of mass 1 at 5 units/s and both go on together
    };
    const Case cases[] = {
        {"equal masses", 1, 1, 2.5f},
        {"three times as heavy", 3, 1, 3.75f},
        {"as heavy, but scaled up", 3, 1.5f, 3.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            box("mover", {-3, 0}, {1, 1}, Dynamic);
            box("resting", {0, 0}, {1, 1}, Dynamic);
        });
        Rigidbody2D& mover = body("mover");
        mover.setMass(c.mass);
        // The scale is changed after the mass is set, so the mass has to survive the box being
        // resized.
        transform("mover").setLocalScale({c.scale, c.scale, 1});
        for (const char* name : {"mover", "resting"}) body(name).setGravityScale(0);
        mover.setVelocity({5, 0});
        // The gap between the boxes is at most 2 units, crossed in 0.4 s or 24 steps, which leaves
        // time for the speeds to settle.
        steps(60);
        ASSERT_EQ(touches("resting").others, Names{"mover"});
        EXPECT_NEAR(body("resting").velocity().x, c.sharedSpeed, 0.05f);
    }
}

TEST_F(PhysicsTest, AResizedBoxTouchesWhatItNowReaches) {
    struct Case {
        const char* what;
        std::function<void(GameObject& box, float factor)> grow;
    };
    const Case cases[] = {
        {"its own scale",
         [](GameObject& box, float f) {
             box.transform().setLocalScale({f, f, 1});
         }},
        {"its parent's scale",
         [](GameObject& box, float f) {
             box.transform().parent()->setLocalScale({f, f, 1});
         }},
        {"its size",
         [](GameObject& box, float f) {
             box.getComponent<BoxCollider2D>().setSize({f, f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load([&] {
            box("floor", {0, 0}, {10, 1}, Static);
            GameObject& holder = object("holder", {0, 2});
            box("box", {0, 0}, {1, 1}, Dynamic, &holder.transform());  // a unit above the floor
        });
        GameObject& b = find("holder/box");
        // Without gravity the box hangs in place, so nothing but its new size can close the gap to
        // the floor.
        b.getComponent<Rigidbody2D>().setGravityScale(0);
        steps(5);
        ASSERT_TRUE(touches("holder/box").others.empty());
        // Centred at y = 2, a box 4 high reaches down to 0, past the floor's top at 0.5. Growing
        // the parent gives the same, as the box sits at its parent's origin.
        c.grow(b, 4);
        steps(1);
        EXPECT_EQ(touches("holder/box").others, Names{"floor"});
        EXPECT_EQ(touches("floor").others, Names{"box"});
        c.grow(b, 4.2f);  // a wobble while touching keeps the contact
        steps(2);
        EXPECT_EQ(touches("floor").others, Names{"box"});
    }
}

// The copy takes over the pose of the original and is then moved three units aside, so the two
// boxes do not meet. If they shared a body, moving one would drag the other, and destroying the
// original would stop the copy.
TEST_F(PhysicsTest, ACopiedObjectBuildsItsOwnBody) {
    load([&] { box("box", {0, 5}, {1, 1}, Dynamic); });
    steps(1);
    GameObject& copy = runtime.instantiate(find("box"));
    copy.transform().setPosition({3, 5, 0});
    steps(30);
    EXPECT_NEAR(transform("box").position().x, 0, 1e-4f) << "the original stays its own";
    EXPECT_NEAR(copy.transform().position().x, 3, 1e-4f);
    runtime.destroy(find("box"));
    // The height is read after the original is gone, so the fall measured below is the copy's
    // alone.
    const float y = copy.transform().position().y;
    steps(10);
    EXPECT_LT(copy.transform().position().y, y) << "the copy falls on without the original";
}

}  // namespace
}  // namespace physicstest
