/*
 * Hangs boxes from hinges and distance joints, lets them swing, and checks angles and lengths
 * after every step, so that a brief overshoot fails as well as a lasting one. A joint without a
 * connected body holds to a world point, the others to the body they are given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "physics_fixture.h"

namespace physicstest {
namespace {

float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

TEST_F(PhysicsTest, AHingeChainHoldsItsAnglesWithinTheLimits) {
    constexpr int kLinks = 5;
    constexpr float kLimit = 20;
    constexpr float kSlop = 2;  // Box2D lets a limit give by its angular slop
    load([&] {
        // Links hang from (0, 5), each turned to point down.
        GameObject* previous = nullptr;
        for (int i = 0; i < kLinks; ++i) {
            GameObject& link =
                box("l" + std::to_string(i), {0, 4.5f - static_cast<float>(i)}, {1, 0.2f}, Dynamic);
            // Turned by -90, a link's local +x points down, so local (-0.5, 0) is its top end.
            // Hinge angles count from this starting pose: l0 stands at -90 in the world, yet its
            // angle() must stay within 22.
            link.transform().setLocalRotation(-90);
            auto& hinge = link.addComponent<HingeJoint2D>();
            hinge.setAnchor({-0.5f, 0});  // its upper end, on the previous link's lower end
            hinge.setLimits(-kLimit, kLimit);
            // The first link has no partner and hangs from the world. Link 1 sits at 3.5 with its
            // top end at 4.0, which is where link 0 ends (4.5 - 0.5).
            if (previous) hinge.setConnectedBody(previous->getComponent<Rigidbody2D>());
            previous = &link;
        }
    });
    body("l4").setVelocity({6, 0});  // a swing that would bend it far without limits
    float widest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        steps(1);
        for (int i = 0; i < kLinks; ++i) {
            const float angle = find("l" + std::to_string(i)).getComponent<HingeJoint2D>().angle();
            ASSERT_LE(std::abs(angle), kLimit + kSlop) << "link " << i << " at frame " << frame;
            widest = std::max(widest, std::abs(angle));
        }
    }
    // A chain that hardly moved would pass the checks above too, so the swing must come within a
    // degree of the limit.
    EXPECT_GT(widest, kLimit - 1) << "the swing reached the limits";
    EXPECT_NEAR(distance(transform("l0").position(), {0, 5, 0}), 0.5f, 0.01f)
        << "the top link still hangs from its anchor";
}

TEST_F(PhysicsTest, DistanceJointsKeepTheirLengthAndGoWithTheirBodies) {
    load([&] {
        // bob1 hangs from the world point (0, 5); bob2 from bob1.
        GameObject& bob1 = box("bob1", {2, 5}, {0.3f, 0.3f}, Dynamic);
        // The second anchor is a world point here. The length comes from the starting places: (2,
        // 5) to (0, 5) gives 2.
        bob1.addComponent<DistanceJoint2D>().setAnchors({0, 0}, {0, 5});
        GameObject& bob2 = box("bob2", {3.5f, 5}, {0.3f, 0.3f}, Dynamic);
        auto& rope = bob2.addComponent<DistanceJoint2D>();
        // No anchors are set, so this one runs from centre to centre: 3.5 - 2 = 1.5.
        rope.setConnectedBody(bob1.getComponent<Rigidbody2D>());
    });
    EXPECT_FLOAT_EQ(find("bob1").getComponent<DistanceJoint2D>().distance(), 2);
    EXPECT_FLOAT_EQ(find("bob2").getComponent<DistanceJoint2D>().distance(), 1.5f);
    float lowest = 5;
    for (int frame = 0; frame < 120; ++frame) {
        steps(1);
        const Vec3 bob1 = transform("bob1").position();
        ASSERT_NEAR(distance(bob1, {0, 5, 0}), 2, 0.02f) << "frame " << frame;
        ASSERT_NEAR(distance(transform("bob2").position(), bob1), 1.5f, 0.02f) << "frame " << frame;
        lowest = std::min(lowest, bob1.y);
    }
    // The lowest bob1 can hang is 5 - 2 = 3, so passing 3.5 takes it through most of that drop.
    EXPECT_LT(lowest, 3.5f) << "they swung";

    // The joint must go with either of its bodies. The component stays on bob2 and can still be
    // asked, but then reports 0.
    runtime.destroy(find("bob1"));
    steps(1);
    EXPECT_EQ(find("bob2").getComponent<DistanceJoint2D>().distance(), 0) << "gone with bob1";
}

}  // namespace
}  // namespace physicstest
